#pragma once

#include "engine/audio/mixer/biquad.h"
#include "engine/audio/mixer/bus_effects.h"

namespace Engine {

/// Follows how loud a sound is heard, block by block: its power weighted as broadcast loudness weights it (a shelf of
/// 4 dB above 1.5 kHz, where the ear is keenest, and a roll-off under 60 Hz), rising and falling each at its own pace.
class LoudnessFollower {
 public:
  LoudnessFollower(float riseSeconds, float fallSeconds);

  /// Weights the block in place and follows its mean power, of both channels together.
  void Follow(AudioBlock& block);
  float Power() const { return _power; }
  void Reset();

 private:
  float _rise, _fall;
  Biquad _shelf, _lowCut;
  float _power = 0;
};

}  // namespace Engine
