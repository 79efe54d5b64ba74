#pragma once

#include <span>

#include "engine/audio/audio_format.h"

namespace Engine {

/// The response of a second-order filter. The default passes everything.
struct BiquadShape {
  static constexpr float FlatQ = 0.7071f;

  static BiquadShape LowPass(float hertz, float q = FlatQ, float gain = 1);
  static BiquadShape HighPass(float hertz, float q = FlatQ, float gain = 1);
  /// Spreads 0 to 1 evenly over the octaves from 24 Hz to 24 kHz.
  static float ToHertz(float normalizedFrequency);

  bool operator==(const BiquadShape&) const = default;

  float B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
};

/// The memory of a stereo second-order filter, whose shape may change from block to block.
class Biquad {
 public:
  void Process(const BiquadShape& shape, std::span<AudioFrame> frames);

 private:
  struct Channel {
    float Next(const BiquadShape& shape, float input);

    float In1 = 0, In2 = 0, Out1 = 0, Out2 = 0;
  };

  Channel _left, _right;
};

/// Added inside every feedback loop: a tail that decays into subnormal numbers costs a hundred times as much.
inline constexpr float SubnormalGuard = 1e-18f;

}  // namespace Engine
