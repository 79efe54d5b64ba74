#include "engine/audio/mixer/time_stretcher.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int CrossFadeFrames = 2 * AudioBlockFrames;
// The search spans twice this, which holds a whole period of any note down to 83 Hz.
constexpr int ToleranceFrames = 288;
constexpr int Candidates = 2 * ToleranceFrames;
// Among equal matches, as in silence, the shortest jump repeats or skips the least.
constexpr float JumpCost = 1e-5f;

template <size_t Count>
std::array<float, Count> ReadMono(const ClipTimeline& timeline, int64_t firstFrame) {
  std::array<AudioFrame, Count> frames;
  timeline.Read(firstFrame, frames);
  std::array<float, Count> mono;
  for (size_t index = 0; index < Count; ++index) mono[index] = frames[index].Left + frames[index].Right;
  return mono;
}

}  // namespace

void TimeStretcher::Seek(double position) {
  _position = position;
  _head = std::llround(position);
  _crossFadeLeft = 0;
}

void TimeStretcher::Render(const ClipTimeline& timeline, double speed, std::span<AudioFrame, AudioBlockFrames> output) {
  if (_crossFadeLeft == 0) {
    // Aimed so that the head is on time when the cross-fade ends and it is heard alone.
    const int64_t target = std::llround(_position + (speed - 1) * CrossFadeFrames);
    if (std::abs(_head - target) > (speed == 1 ? 1 : ToleranceFrames)) {
      _fadingHead = _head;
      _head = speed == 1 ? target : BestSplice(timeline, target);
      _crossFadeLeft = CrossFadeFrames;
    }
  }

  timeline.Read(_head, output);
  if (_crossFadeLeft > 0) {
    std::array<AudioFrame, AudioBlockFrames> fading;
    timeline.Read(_fadingHead, fading);
    for (int index = 0; index < AudioBlockFrames; ++index) {
      const float weight = static_cast<float>(_crossFadeLeft - index) / CrossFadeFrames;
      output[index].Left += (fading[index].Left - output[index].Left) * weight;
      output[index].Right += (fading[index].Right - output[index].Right) * weight;
    }
    _fadingHead += AudioBlockFrames;
    _crossFadeLeft -= AudioBlockFrames;
  }
  _head += AudioBlockFrames;
  _position += speed * AudioBlockFrames;
}

int64_t TimeStretcher::BestSplice(const ClipTimeline& timeline, int64_t target) const {
  const int64_t first = target - ToleranceFrames;
  const auto continuation = ReadMono<CrossFadeFrames>(timeline, _head);
  const auto region = ReadMono<Candidates + CrossFadeFrames>(timeline, first);

  // With the candidates in the inner loop the sums are independent, so the compiler may vectorise them.
  std::array<float, Candidates> correlations{};
  double energy = 0;
  for (int index = 0; index < CrossFadeFrames; ++index) {
    const float sample = continuation[index];
    for (int candidate = 0; candidate < Candidates; ++candidate) {
      correlations[candidate] += sample * region[index + candidate];
    }
    energy += region[index] * region[index];
  }

  int best = 0;
  double bestScore = -HUGE_VAL;
  for (int candidate = 0; candidate < Candidates; ++candidate) {
    const double match = correlations[candidate] / std::sqrt(std::abs(energy) + 1e-6);
    const double score = match - JumpCost * static_cast<float>(std::abs(first + candidate - _head));
    if (score > bestScore) {
      best = candidate;
      bestScore = score;
    }
    const float entering = region[candidate + CrossFadeFrames];
    energy += entering * entering - region[candidate] * region[candidate];
  }
  return first + best;
}

}  // namespace Engine
