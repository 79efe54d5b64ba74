#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/audio_format.h"

namespace Content {

inline constexpr float SampleRate = Engine::AudioSampleRate;
inline constexpr float Tau = 2 * std::numbers::pi_v<float>;

inline int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds * SampleRate)); }
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }
/// Keys count semitones as MIDI does: 69 is 440 Hz.
inline float HertzOf(float key) { return 440 * std::exp2((key - 69) / 12); }

/// Stereo sound in memory.
struct Signal {
  /// Left and right in turn.
  std::vector<float> Samples;

  int Frames() const { return static_cast<int>(Samples.size() / 2); }
  void Resize(int frames) { Samples.resize(static_cast<size_t>(frames) * 2); }
  float& At(int frame, int channel) { return Samples[static_cast<size_t>(frame) * 2 + channel]; }
  float At(int frame, int channel) const { return Samples[static_cast<size_t>(frame) * 2 + channel]; }

  /// Adds another signal, growing to hold it. `pan` runs from -1 (left) to 1.
  void Mix(const Signal& other, int atFrame = 0, float gain = 1, float pan = 0);
  Signal Slice(int firstFrame, int frames) const;
  void Scale(float gain);
  void Fade(float inSeconds, float outSeconds);
  void TrimSilentEnd();

  float Peak() const;
  /// The RMS of the loudest `share` of the signal's tenths of a second, so that rests do not count.
  float Loudness(float share) const;

  /// Adds the sound of a room that dies away in `seconds`, and grows by that much.
  void Reverberate(float level, float seconds);
  /// Adds echoes that bounce from side to side.
  void Echo(float level, float delaySeconds);
  /// Turns the signal down just ahead of every peak above `ceiling`, without delaying it.
  void Limit(float ceiling);
};

/// A two-pole filter whose cut-off may move while it runs.
class Filter {
 public:
  struct Output {
    float Low;
    float Band;
    float High;
  };

  void Tune(float hertz, float resonance);

  Output Run(float input) {
    const float band = _scale * (_band + _slope * (input - _low));
    const float low = _low + _slope * band;
    _band = 2 * band - _band;
    _low = 2 * low - _low;
    return {low, _damping * band, input - _damping * band - low};
  }

 private:
  float _slope = 0;
  float _damping = 1;
  float _scale = 1;
  float _band = 0;
  float _low = 0;
};

/// A sawtooth whose edge is rounded enough not to alias. `phase` and its `step` a frame are in cycles.
inline float Sawtooth(float phase, float step) {
  const float value = 2 * phase - 1;
  if (phase < step) return value + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return value - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return value;
}

inline float Wrap(float phase) { return phase - static_cast<float>(static_cast<int>(phase)); }

}  // namespace Content
