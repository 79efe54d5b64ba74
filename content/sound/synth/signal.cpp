/*
 * Edits, measures and processes stereo sound held as interleaved samples. Apart from slicing and
 * measuring, the operations change the signal in place, and some of them change its length. The
 * reverberator feeds a set of delay lines into each other, and the filter's coefficients are
 * worked out here while its state lives on between frames.
 */
#include "content/sound/synth/signal.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

namespace Content {
namespace {

/// Far below hearing; it keeps dying feedback out of the slow subnormal range.
constexpr float NoiseFloor = 1e-12f;

/// A line of the reverberator, which loses its highs a little on every round.
class DelayLine {
 public:
  // The feedback is set so that sound falls by 60 dB in `decaySeconds`, whatever the line's
  // length. A line of 0.1 seconds with a decay of 1 second loses 6 dB on each of its ten rounds.
  DelayLine(int frames, float decaySeconds)
      : _samples(frames), _feedback(GainOf(-60 * static_cast<float>(frames) / SampleRate / decaySeconds)) {}

  // Call once before each `Write`: both use the same position, and only `Write` moves on, which
  // makes the delay as long as the line.
  float Read() {
    _smoothed += 0.55f * (_samples[_position] - _smoothed);
    return _smoothed * _feedback;
  }

  void Write(float sample) {
    _samples[_position] = sample + NoiseFloor;
    if (++_position == _samples.size()) _position = 0;
  }

 private:
  std::vector<float> _samples;
  float _feedback;
  float _smoothed = 0;
  size_t _position = 0;
};

}  // namespace

void Signal::Mix(const Signal& other, int atFrame, float gain, float pan) {
  Resize(std::max(Frames(), atFrame + other.Frames()));
  // Keeps the power the same across the pan: the centre leaves both sides at `gain`, and a hard
  // right gives 1.41 times `gain` on the right and nothing on the left.
  const float left = gain * std::sqrt(1 - pan);
  const float right = gain * std::sqrt(1 + pan);
  for (int frame = 0; frame < other.Frames(); ++frame) {
    At(atFrame + frame, 0) += other.At(frame, 0) * left;
    At(atFrame + frame, 1) += other.At(frame, 1) * right;
  }
}

Signal Signal::Slice(int firstFrame, int frames) const {
  // Both ends are clamped to the signal and the rest is filled with silence: 50 frames from frame
  // 80 of 100 give 20 frames of sound and 30 of zeros.
  Signal slice{{Samples.begin() + std::min(firstFrame, Frames()) * 2L,
                Samples.begin() + std::min(firstFrame + frames, Frames()) * 2L}};
  slice.Resize(frames);
  return slice;
}

void Signal::Scale(float gain) {
  for (float& sample : Samples) sample *= gain;
}

void Signal::Fade(float inSeconds, float outSeconds) {
  const int rise = std::min(Frames(), FramesOf(inSeconds));
  const int fall = std::min(Frames(), FramesOf(outSeconds));
  for (const int channel : {0, 1}) {
    for (int frame = 0; frame < rise; ++frame) At(frame, channel) *= static_cast<float>(frame) / rise;
    for (int frame = 0; frame < fall; ++frame) At(Frames() - 1 - frame, channel) *= static_cast<float>(frame) / fall;
  }
}

void Signal::TrimSilentEnd() {
  const float silence = Peak() * GainOf(-54);
  int frames = Frames();
  while (frames > 0 && std::abs(At(frames - 1, 0)) + std::abs(At(frames - 1, 1)) <= silence) --frames;
  Resize(frames);
  // A short fade, so that the cut doesn't click.
  Fade(0, 0.004f);
}

float Signal::Peak() const {
  float peak = 0;
  for (const float sample : Samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Signal::Loudness(float share) const {
  const size_t window = static_cast<size_t>(FramesOf(0.1)) * 2;
  // The extra window takes the remainder. It is still divided by a full window's length, so a
  // steady sound of 0.05 seconds measures about 0.71 of its RMS.
  std::vector<float> powers(Samples.size() / window + 1);
  for (size_t index = 0; index < Samples.size(); ++index) powers[index / window] += Samples[index] * Samples[index];
  std::ranges::sort(powers, std::greater());
  // At least one window stays, so a share of 0 measures the single loudest one.
  powers.resize(std::max<size_t>(1, static_cast<size_t>(share * powers.size())));
  return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0f) / (powers.size() * window));
}

void Signal::Reverberate(float level, float seconds) {
  // The lengths share no common factor, which keeps the echoes of different lines from piling up
  // on the same frames.
  constexpr std::array Lengths{1031, 1327, 1523, 1871, 2213, 2579, 2953, 3407};
  std::vector<DelayLine> lines;
  for (const int length : Lengths) lines.emplace_back(length, seconds);
  Filter rumble;
  rumble.Tune(250, 0.7f);

  Resize(Frames() + FramesOf(seconds));
  std::array<float, Lengths.size()> returns{};
  for (int frame = 0; frame < Frames(); ++frame) {
    // Taken before the returns are added to this frame, so the room's output isn't fed in a second
    // time.
    const float input = rumble.Run((At(frame, 0) + At(frame, 1)) / 2 + NoiseFloor).High;
    float sum = 0;
    for (size_t line = 0; line < lines.size(); ++line) sum += returns[line] = lines[line].Read();
    // Reflecting the returns about their mean scatters each line into all the others and adds no energy.
    const float reflection = sum * 2 / Lengths.size();
    for (size_t line = 0; line < lines.size(); ++line) {
      lines[line].Write(returns[(line + 1) % Lengths.size()] - reflection + (line % 4 < 2 ? input : -input));
      At(frame, line % 2) += returns[line] * level / 2;
    }
  }
}

void Signal::Echo(float level, float delaySeconds) {
  // A copy is needed because `Mix` grows and writes this signal while it reads the other.
  const Signal dry = *this;
  Mix(dry, FramesOf(delaySeconds), level, -0.8f);
  Mix(dry, FramesOf(delaySeconds * 2), level / 2, 0.8f);
}

void Signal::Limit(float ceiling) {
  constexpr float AttackStep = 1 / (0.004f * SampleRate);
  constexpr float ReleaseShare = 1 / (0.06f * SampleRate);
  std::vector<float> gains(Frames());
  float gain = 1;
  // Running backwards lets the gain come down before a peak. With a ceiling of 0.5 and a peak of
  // 1, it starts to fall 2 ms ahead and reaches 0.5 on the peak.
  for (int frame = Frames() - 1; frame >= 0; --frame) {
    const float peak = std::max({std::abs(At(frame, 0)), std::abs(At(frame, 1)), ceiling});
    gains[frame] = gain = std::min(gain + AttackStep, ceiling / peak);
  }
  for (int frame = 0; frame < Frames(); ++frame) {
    // Recovers gradually after a peak, but never above the gain found for this frame, which keeps
    // the output within the ceiling.
    gain = std::min(gain + (1 - gain) * ReleaseShare, gains[frame]);
    At(frame, 0) *= gain;
    At(frame, 1) *= gain;
  }
}

// Changes only the coefficients and leaves the filter's state alone, so that it can be retuned in
// mid-sound. `resonance` must not be 0.
void Filter::Tune(float hertz, float resonance) {
  _slope = std::tan(Tau / 2 * std::clamp(hertz, 20.0f, 20000.0f) / SampleRate);
  _damping = 1 / resonance;
  _scale = 1 / (1 + _slope * (_slope + _damping));
}

}  // namespace Content
