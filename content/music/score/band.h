#pragma once

#include "content/music/score/score.h"
#include "content/sound/synth/patch.h"

namespace Content {

/// How long a piece rings on after its last bar.
inline constexpr float RingOutSeconds = 2;

/// Plays a score once, mixed and levelled. The first frame is the first step.
Signal Perform(const Score& score, const PatchBank& patches);

/// Plays a score and the start of its repeat. Looping back from the end by the score's length is seamless.
Signal PerformLoop(const Score& score, const PatchBank& patches);

}  // namespace Content
