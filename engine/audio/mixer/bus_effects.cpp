/*
 * Implements the reverb, echo, roll and filters that a bus can carry, and the base that decides
 * block by block whether they run. The main thread leaves parameters and switches in atomics.
 * `Run`, on the audio thread, picks them up, lets `Engage` restart an effect that was just
 * switched on, and has `Process` rewrite the block in place. An effect with a tail goes on running
 * after its input ends, until a countdown of quiet blocks reaches zero.
 */
#include "engine/audio/mixer/bus_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/mixer/biquad.h"

namespace Engine {
namespace {

constexpr float FramesPerMillisecond = AudioSampleRate / 1000.0f;
constexpr float LongestDelayMs = 2500;
constexpr size_t LongestDelayFrames = LongestDelayMs * FramesPerMillisecond;
// A tail is over once it has stayed inaudible for longer than any echo can hide.
constexpr int QuietBlocks = LongestDelayFrames / AudioBlockFrames + 1;
constexpr float Inaudible = 1e-5f;

/// Eight delay lines that feed one another through a reflection, each losing treble on every pass.
class ReverbEffect final : public BusEffect {
 public:
  explicit ReverbEffect(float dryLevel) : BusEffect("Reverb", true, 1.8f, dryLevel > 0 ? 0.5f : 1), _dry(dryLevel) {
    // No two of these lengths share a factor, so the echoes of different lines seldom fall on the
    // same frame and the tail stays dense.
    constexpr std::array<size_t, LineCount> PrimeLengths = {1031, 1327, 1523, 1871, 2053, 2311, 2617, 2903};
    for (size_t index = 0; index < LineCount; ++index) _lines[index].Samples.resize(PrimeLengths[index]);
  }

 private:
  static constexpr size_t LineCount = 8;
  static constexpr float Brightness = 0.65f;
  static constexpr float OutputLevel = 0.3f;

  struct Line {
    std::vector<float> Samples;
    size_t Cursor = 0;
    float Damped = 0;
    float Gain = 0;
  };

  void Process(AudioBlock& block) override {
    const float decayFrames = Parameter(0, 0.1f, 10) * AudioSampleRate;
    const float wet = Parameter(1, 0, 1) * OutputLevel;
    // Sound that circles for the set time falls to a thousandth, whichever line it is in, so a
    // longer line must lose more on each pass: at 1.8 s, or 86400 frames, the line of 1031 keeps
    // 0.92 and that of 2903 keeps 0.79.
    for (Line& line : _lines) line.Gain = std::pow(0.001f, static_cast<float>(line.Samples.size()) / decayFrames);

    for (AudioFrame& frame : block) {
      std::array<float, 2> sides{};
      for (size_t index = 0; index < LineCount; ++index) {
        Line& line = _lines[index];
        line.Damped += (line.Samples[line.Cursor] * line.Gain - line.Damped) * Brightness;
        sides[index % 2] += line.Damped;
      }
      // Taking a quarter of the sum from every line mixes all eight without gaining or losing
      // energy, so the loop cannot build up. A lone 1 becomes 0.75 in its own line and -0.25 in
      // the other seven: 0.5625 + 7 * 0.0625 = 1.
      const float reflection = (sides[0] + sides[1]) * (2.0f / LineCount);
      for (size_t index = 0; index < LineCount; ++index) {
        Line& line = _lines[index];
        const float input = (index % 2 == 0 ? frame.Left : frame.Right) * (index % 4 < 2 ? 1.0f : -1.0f);
        // Overwrites the sample read above, so the delay is exactly the line's length. This needs
        // a second loop, since the reflection depends on all eight lines.
        line.Samples[line.Cursor] = input + line.Damped - reflection + SubnormalGuard;
        if (++line.Cursor == line.Samples.size()) line.Cursor = 0;
      }
      frame = {frame.Left * _dry + sides[0] * wet, frame.Right * _dry + sides[1] * wet};
    }
  }

  float _dry;
  std::array<Line, LineCount> _lines;
};

// One stereo delay line whose echo is fed back into it, each repeat softer by the feedback.
class EchoEffect final : public BusEffect {
 public:
  explicit EchoEffect(float dryLevel) : BusEffect("Echo", true, 250, 0.5f), _dry(dryLevel) {}

 private:
  void Process(AudioBlock& block) override {
    const auto delay = static_cast<size_t>(Parameter(0, 1, LongestDelayMs) * FramesPerMillisecond);
    const float feedback = Parameter(1, 0, 0.95f);
    // Beside the dry sound even the first repeat is softer; alone it stands in for the sound.
    const float wet = _dry > 0 ? feedback : 1;
    for (AudioFrame& frame : block) {
      // Must be read before the write below: at the longest delay, 120000 frames, this is the very
      // slot about to be overwritten. Adding the size first keeps the unsigned difference from
      // wrapping.
      const AudioFrame echo = _line[(_cursor + _line.size() - delay) % _line.size()];
      _line[_cursor] = {frame.Left + echo.Left * feedback + SubnormalGuard,
                        frame.Right + echo.Right * feedback + SubnormalGuard};
      if (++_cursor == _line.size()) _cursor = 0;
      frame = {frame.Left * _dry + echo.Left * wet, frame.Right * _dry + echo.Right * wet};
    }
  }

  float _dry;
  std::vector<AudioFrame> _line = std::vector<AudioFrame>(LongestDelayFrames);
  size_t _cursor = 0;
};

/// Records one slice from the moment it is switched on, and repeats it in place of its input.
class RollEffect final : public BusEffect {
 public:
  RollEffect() : BusEffect("Roll", false, 125) {}

 private:
  static constexpr float EdgeFrames = 48;

  void Engage() override { _recorded = _cursor = 0; }

  void Process(AudioBlock& block) override {
    const auto length = static_cast<size_t>(Parameter(0, 5, LongestDelayMs) * FramesPerMillisecond);
    for (AudioFrame& frame : block) {
      // Recording runs on past the current length until the slice is full, so the length can be
      // raised later and still find sound. Writing before reading keeps the cursor behind what has
      // been recorded.
      if (_recorded < _slice.size()) _slice[_recorded++] = frame;
      // The length may have shrunk since the last block, and `length - _cursor` below must not
      // wrap.
      if (_cursor >= length) _cursor = 0;
      // Rises from 1/48 to full over 48 frames and falls the same way, which hides the seam. Even
      // the shortest slice, 240 frames, has room for both slopes.
      const float edge = std::min(static_cast<float>(std::min(_cursor + 1, length - _cursor)) / EdgeFrames, 1.0f);
      frame = {_slice[_cursor].Left * edge, _slice[_cursor].Right * edge};
      ++_cursor;
    }
  }

  std::vector<AudioFrame> _slice = std::vector<AudioFrame>(LongestDelayFrames);
  size_t _recorded = 0;
  size_t _cursor = 0;
};

class FilterEffect final : public BusEffect {
 public:
  using Design = BiquadShape (*)(float hertz, float q, float gain);

  explicit FilterEffect(Design design) : BusEffect("Filter", false, 1000, 1), _design(design) {}

 private:
  void Process(AudioBlock& block) override {
    _filter.Process(_design(Parameter(0, 20, 22000), Parameter(1, 0.1f, 10), 1), block);
  }

  Design _design;
  Biquad _filter;
};

}  // namespace

std::unique_ptr<BusEffect> BusEffect::Reverb(float dryLevel) { return std::make_unique<ReverbEffect>(dryLevel); }
std::unique_ptr<BusEffect> BusEffect::Echo(float dryLevel) { return std::make_unique<EchoEffect>(dryLevel); }
std::unique_ptr<BusEffect> BusEffect::Roll() { return std::make_unique<RollEffect>(); }
std::unique_ptr<BusEffect> BusEffect::LowPass() { return std::make_unique<FilterEffect>(BiquadShape::LowPass); }
std::unique_ptr<BusEffect> BusEffect::HighPass() { return std::make_unique<FilterEffect>(BiquadShape::HighPass); }

BusEffect::BusEffect(std::string_view name, bool hasTail, float first, float second)
    : _name(name), _hasTail(hasTail), _parameters{first, second} {}

// Only raises a flag, so that `Engage` runs on the audio thread and never in the middle of
// `Process`.
void BusEffect::SetBypass(bool bypass) {
  _isBypassed = bypass;
  if (!bypass) _wasEngaged = true;
}

float BusEffect::Parameter(int index, float least, float most) const {
  // A NaN becomes `least`, because `fmax` returns its other operand.
  return std::fmin(std::fmax(_parameters[index].load(std::memory_order_relaxed), least), most);
}

bool BusEffect::Run(AudioBlock& block, bool isFed) {
  // A bypassed effect leaves the block as it is, so a fed bus is still heard dry.
  if (_isBypassed || (!isFed && _tailBlocksLeft == 0)) return isFed;
  if (_wasEngaged.exchange(false)) Engage();
  Process(block);
  if (_hasTail) {
    const auto isAudible = [](AudioFrame frame) { return std::abs(frame.Left) + std::abs(frame.Right) > Inaudible; };
    // Input or audible output restarts the count. It cannot fall below zero, as an unfed block
    // gets here only while some count is left.
    _tailBlocksLeft = isFed || std::ranges::any_of(block, isAudible) ? QuietBlocks : _tailBlocksLeft - 1;
  }
  return true;
}

}  // namespace Engine
