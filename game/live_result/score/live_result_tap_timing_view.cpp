/*
 * Sorts timing gaps into ranges and shows the counts as bars and percentages. Awake makes one bar
 * per pair of neighbouring line separators, so it must run before AnimateAsync, which counts the
 * same gaps once by the line separators and once by the percentage separators.
 */
#include "game/live_result/score/live_result_tap_timing_view.h"

#include "pumice/extensions/list_extensions.h"
#include "pumice/helpers/task_helper.h"

namespace Game {
namespace {

constexpr float AnimationDuration = 0.3f;

}  // namespace

REGISTER(LiveResultTapTimingView, _lineBase, _lineSeparators, _percentTexts, _percentSeparators, _percentColors);

Array<int> LiveResultTapTimingView::CountBetween(const Array<float>& bounds, const Array<float>& gaps) {
  return Array<int>::Generate(bounds.Count() - 1, [&](int index) {
    // The lower bound is excluded and the upper included: with bounds -1, 0 and 1, a gap of 0
    // counts at index 0 and a gap of -1 nowhere.
    return gaps.Count([&](float gap) { return bounds[index] < gap && gap <= bounds[index + 1]; });
  });
}

void LiveResultTapTimingView::Awake() {
  for (const float upperBound : _lineSeparators.Skip(1)) {
    // With percentage bounds -1, 0 and 1, a bar ending at 0.5 finds index 2 and so takes colour 1.
    // The last percentage bound must reach the highest line separator.
    const int group = _percentSeparators.FindIndex([upperBound](float bound) { return upperBound <= bound; }) - 1;
    const auto line = _lines.Add(InstantiateBeside(_lineBase));
    line->GetComponent<Image>()->SetColor(_percentColors[group]);
    line->SetActive(true);
  }
}

Task<> LiveResultTapTimingView::AnimateAsync(Array<float> gaps) {
  const Array<int> counts = CountBetween(_lineSeparators, gaps);
  const auto highest = static_cast<float>(counts.Max());
  // Also keeps the divisions below from dividing by zero, since a count above 0 means that there
  // are gaps.
  if (highest == 0) co_return;
  co_await WhenAll(counts.SelectIndexed(
      [&](int count, int index) { return RaiseBarAsync(index, static_cast<float>(count) / highest); }));

  const auto percents = CountBetween(_percentSeparators, gaps).Select([&](int count) {
    // The share is of all gaps, even those outside the separators, so the sum can stay below 100.
    return static_cast<float>(count) * 100 / static_cast<float>(gaps.Count());
  });
  const auto draw = [this, percents](float progress) {
    ZipExecute(_percentTexts, percents, [progress](const auto& text, float percent) {
      text->SetText(Format("{0}%", RoundToInt(percent * progress)));
    });
  };
  co_await SetIntervalAsync(AnimationDuration, draw);
}

Task<> LiveResultTapTimingView::RaiseBarAsync(int index, float height) {
  // Bar 0 starts at once and bar 3 three frames later, which makes the rise a wave.
  co_await DelayFrames(index);
  co_await Tween::ScaleY(_lines[index], height, AnimationDuration);
}

}  // namespace Game
