#pragma once

#include <span>

#include "content/music/score/score.h"
#include "content/sound/synth/signal.h"

namespace Content {

/// An instrument of the General MIDI sound font.
struct SampledInstrument {
  int Program = 0;
  bool IsDrumKit = false;
  int Transpose = 0;
};

/// Plays tones on a sampled instrument, dry, for `frames` frames.
Signal PlaySampled(const SampledInstrument& instrument, std::span<const Tone> tones, const Score& score, int frames);

}  // namespace Content
