#pragma once

#include "content/music/score/score.h"

namespace Content {

/// A build's last bar: the band strikes its first step and waits until this one.
inline constexpr int BuildResumeStep = 8;
/// A break's last bar: the band drops out on the first of these steps, and the DJ scratches on both.
inline constexpr std::array BreakScratchSteps{8, 12};

/// The notes of each player, by the name that the styles use ("lead", "bass", "kick"...), in time order.
using Arrangement = std::map<std::string, std::vector<Tone>>;

/// Writes the band's parts from a score's chords and its style's patterns.
Arrangement Arrange(const Score& score);

}  // namespace Content
