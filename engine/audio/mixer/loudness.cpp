/*
 * Measures weighted loudness by filtering each block and smoothing its mean power.
 */
#include "engine/audio/mixer/loudness.h"

namespace Engine {
namespace {

static_assert(AudioSampleRate == 48000, "the weighting's coefficients are for 48 kHz");
constexpr BiquadShape Shelf{1.53512486f, -2.69169619f, 1.19839281f, -1.69065929f, 0.73248077f};
constexpr BiquadShape LowCut{1, -2, 1, -1.99004745f, 0.99007225f};

constexpr float BlockSeconds = static_cast<float>(AudioBlockFrames) / AudioSampleRate;

}  // namespace

LoudnessFollower::LoudnessFollower(float riseSeconds, float fallSeconds)
    : _rise(BlockSeconds / riseSeconds), _fall(BlockSeconds / fallSeconds) {}

void LoudnessFollower::Follow(AudioBlock& block) {
  _shelf.Process(Shelf, block);
  _lowCut.Process(LowCut, block);
  float energy = 0;
  for (const AudioFrame& frame : block) energy += frame.Left * frame.Left + frame.Right * frame.Right;
  const float power = energy / AudioBlockFrames;
  // The guard keeps the power from decaying into subnormals during silence.
  _power += (power - _power) * (power > _power ? _rise : _fall) + SubnormalGuard;
}

void LoudnessFollower::Reset() {
  // Without this the last sound would ring on into the next measurement.
  _shelf = _lowCut = {};
  _power = 0;
}

}  // namespace Engine
