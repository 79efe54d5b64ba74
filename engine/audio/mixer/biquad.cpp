/*
 * Works out the coefficients of second-order filters and runs stereo frames through them, with a
 * separate history of two inputs and two outputs for each side.
 */
#include "engine/audio/mixer/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

/// `side` is -1 for a low-pass and 1 for a high-pass.
BiquadShape Pass(double side, float hertz, float q, float gain) {
  // The limits also catch a NaN, which `fmax` replaces with 20.
  const double angle = 2 * std::numbers::pi * std::fmin(std::fmax(hertz, 20.0f), 22000.0f) / AudioSampleRate;
  const double alpha = std::sin(angle) / (2 * std::fmax(q, 0.1f));
  const double scale = 1 / (1 + alpha);
  // The outer weights are equal and the middle one is twice as large: 0.1, 0.2, 0.1 for a
  // low-pass, and 0.1, -0.2, 0.1 for a high-pass, whose sum of 0 blocks a constant input.
  const auto outer = static_cast<float>((1 + side * std::cos(angle)) / 2 * scale * gain);
  return {outer, static_cast<float>(-2 * side * outer), outer, static_cast<float>(-2 * std::cos(angle) * scale),
          static_cast<float>((1 - alpha) * scale)};
}

}  // namespace

BiquadShape BiquadShape::LowPass(float hertz, float q, float gain) { return Pass(-1, hertz, q, gain); }
BiquadShape BiquadShape::HighPass(float hertz, float q, float gain) { return Pass(1, hertz, q, gain); }
// 0 gives 24 Hz, 0.5 about 759 Hz and 1 gives 24 kHz.
float BiquadShape::ToHertz(float normalizedFrequency) { return 24 * std::pow(1000.0f, normalizedFrequency); }

inline float Biquad::Channel::Next(const BiquadShape& shape, float input) {
  const float output =
      shape.B0 * input + shape.B1 * In1 + shape.B2 * In2 + SubnormalGuard - shape.A2 * Out2 - shape.A1 * Out1;
  *this = {input, In1, output, Out1};
  return output;
}

void Biquad::Process(const BiquadShape& shape, std::span<AudioFrame> frames) {
  // The default shape leaves the frames alone and clears the history, so a filter that is turned
  // on later does not ring with old sound.
  if (shape == BiquadShape{}) {
    *this = {};
    return;
  }
  for (AudioFrame& frame : frames) frame = {_left.Next(shape, frame.Left), _right.Next(shape, frame.Right)};
}

}  // namespace Engine
