#pragma once

#include <array>

#include "engine/audio/mixer/biquad.h"

namespace Engine {

/// The master bus, at index 0, and the effect buses that feed it.
inline constexpr int AudioBusCount = 8;

/// What a player can change while a voice sounds.
struct VoiceSettings {
  float Volume = 1;
  AudioFrame Balance{1, 1};
  /// Frames of the cue for each frame of output.
  double Speed = 1;
  std::array<float, AudioBusCount> Sends{1};
  BiquadShape LowCut, HighCut, Filter;
  bool IsMetered = false;
};

}  // namespace Engine
