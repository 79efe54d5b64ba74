/*
 * Chooses times by trying every possible arrangement and keeping the one whose gaps vary least. A
 * chart with more times than needed goes through Pick, which selects among them; otherwise Fill
 * keeps them all and divides the gaps. The stretches from the start and to the end count as gaps
 * as well. The number of arrangements grows steeply with the input, so this suits short lists.
 */
#include "game/live/skills/skill_timing.h"

#include <functional>
#include <limits>

namespace Game {
namespace {

// The mean of the squares less the square of the mean: 2 and 4 give 10 - 9 = 1. The list must not
// be empty, which Gaps ensures by returning at least one value.
float Variance(const Array<float>& values) {
  const auto count = static_cast<float>(values.Count());
  const float mean = values.Sum() / count;
  return values.Sum([](float value) { return value * value; }) / count - mean * mean;
}

// Start 0, times 10 and 30 and end 60 give 10, 20 and 30.
Array<float> Gaps(float start, const Array<float>& times, float end) {
  return Array<float>::Generate(
      times.Count() + 1, [&](int i) { return (i < times.Count() ? times[i] : end) - (i > 0 ? times[i - 1] : start); });
}

/// Keeps the first of the candidates whose spacings vary least.
template <class T>
struct Evenest {
  void Offer(const T& candidate, const Array<float>& spacings) {
    const float variance = Variance(spacings);
    // Equal variance keeps the earlier candidate, and the infinite start value lets the first one
    // in.
    if (variance >= LeastVariance) return;
    LeastVariance = variance;
    Best = candidate;
  }

  T Best;
  float LeastVariance = std::numeric_limits<float>::infinity();
};

Array<float> Pick(float start, float end, const Array<float>& times, int count) {
  Evenest<Array<float>> evenest;
  Array<float> picked;
  const std::function<void(int)> pickFrom = [&](int first) {
    if (picked.Count() == count) return evenest.Offer(picked, Gaps(start, picked, end));
    for (int i = first; i < times.Count(); ++i) {
      picked.Add(times[i]);
      // Going on from i + 1 keeps the picks in chart order and tries no combination twice.
      pickFrom(i + 1);
      picked.RemoveLast();
    }
  };
  pickFrom(0);
  return evenest.Best;
}

Array<float> Fill(float start, float end, const Array<float>& times, int extraCount) {
  const Array<float> gaps = Gaps(start, times, end);
  const auto spacingsOf = [&](const Array<int>& extras) {
    // A gap of 30 with two extra times becomes pieces of 10. Each gap enters the variance once,
    // however many pieces it has.
    return gaps.SelectIndexed([&](float gap, int i) { return gap / static_cast<float>(extras[i] + 1); });
  };

  Evenest<Array<int>> evenest;
  auto extras = Array<int>::OfSize(gaps.Count());
  const std::function<void(int, int)> distribute = [&](int gap, int left) {
    if (gap == gaps.Count() - 1) {
      // The last gap takes whatever is left, so each candidate places exactly extraCount times.
      extras[gap] = left;
      return evenest.Offer(extras, spacingsOf(extras));
    }
    // The entry itself is the loop counter; deeper calls write only to later entries.
    for (extras[gap] = 0; extras[gap] <= left; ++extras[gap]) distribute(gap + 1, left - extras[gap]);
  };
  distribute(0, extraCount);

  const Array<float> spacings = spacingsOf(evenest.Best);
  Array<float> filled;
  for (int gap = 0; gap < gaps.Count(); ++gap) {
    // Each gap after the first begins by adding its chart time, while start itself is never added.
    // From 0 to 60 with a chart time of 20 and one extra, the result is 20 and 40.
    const float from = gap > 0 ? filled.Add(times[gap - 1]) : start;
    for (int i = 1; i <= evenest.Best[gap]; ++i) filled.Add(from + spacings[gap] * static_cast<float>(i));
  }
  return filled;
}

}  // namespace

Array<float> ChooseSkillTimes(float start, float end, const Array<float>& chartTimes, int count) {
  // With exactly as many chart times as wanted, Fill has nothing to add and returns them as they
  // are.
  return chartTimes.Count() > count ? Pick(start, end, chartTimes, count)
                                    : Fill(start, end, chartTimes, count - chartTimes.Count());
}

}  // namespace Game
