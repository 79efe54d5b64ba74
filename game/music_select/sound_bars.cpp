/*
 * Moves two kinds of bars on each Update: PlayingAnimationIcon follows smooth noise and has no
 * link to the sound, while MusicSpectrumView follows the spectrum of the audio output. Both take
 * their full heights from the layout in Awake, before Update changes them. The spectrum view
 * creates its analyzer on demand and lets it go while its scene is being left.
 */
#include "game/music_select/sound_bars.h"

#include <array>
#include <cmath>
#include <numeric>

#include "engine/animation/ease.h"
#include "engine/audio/output_analyzer.h"
#include "engine/core/random.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

namespace {

/// Whether the player is moving on from the scene that holds `object`.
bool IsLeaving(const GameObject& object) {
  // An object outside the current scene does not count as leaving, even while a load is running.
  const auto current = SceneManager::CurrentScene();
  return SceneManager::IsLoading() && current && current->GetGameObject()->GetScene() == object.GetScene();
}

/// Gradient noise from 0 to 1 along one line.
float SmoothNoise(double position) {
  // The knot itself is the seed, so a knot has the same slope from either side and the curve joins
  // up there. At a knot the result is 0.5; halfway between slopes 1 and -1 it is 0.5 + 0.5 = 1,
  // the upper limit. Positions must not be negative, because the knot is cast to an unsigned
  // number.
  const auto slopeAt = [](double knot) { return RandomSource(static_cast<uint64_t>(knot)).Range(-1.0f, 1.0f); };
  const double knot = std::floor(position);
  const auto offset = static_cast<float>(position - knot);
  return 0.5f + std::lerp(slopeAt(knot) * offset, slopeAt(knot + 1) * (offset - 1), Evaluate(Ease::InOutSine, offset));
}

}  // namespace

REGISTER(PlayingAnimationIcon, _lines, _frequencyRate);
REGISTER(MusicSpectrumView, _lineCount, _lines);

void PlayingAnimationIcon::Awake() {
  _maxHeights = _lines.Select([](const auto& line) { return line->Height(); });
  // Random starting points on the noise line keep the bars from moving in step.
  _seeds = _lines.Select([](const auto&) { return Random::Range(0.0f, 100.0f); });
}

void PlayingAnimationIcon::Update() {
  for (int index = 0; index < _lines.Count(); ++index) {
    _lines[index]->SetHeight(SmoothNoise(Time::Now() * _frequencyRate + _seeds[index]) * _maxHeights[index]);
  }
}

Array<float> MusicSpectrumView::FoldLogarithmically(std::span<const float> bands, int barCount) {
  // First band of a bar: the band count to the power of bar / barCount, rounded down, minus 1.
  // With 1024 bands and 10 bars the edges are 0, 1, 3, 7 and so on up to 1023. The small addend
  // keeps a power that comes out just under a whole number from being rounded down one too far.
  // There must be at least one band.
  const auto edge = [&](int bar) {
    return static_cast<size_t>(std::pow(static_cast<double>(bands.size()), static_cast<double>(bar) / barCount) +
                               1e-9) -
           1;
  };
  return Array<float>::Generate(barCount, [&](int bar) {
    // Both edges are included, so neighbours share a band (0 to 1, then 1 to 3) and no range is
    // empty, which the division below needs.
    const auto range = bands.subspan(edge(bar), edge(bar + 1) - edge(bar) + 1);
    return std::accumulate(range.begin(), range.end(), 0.0f) / static_cast<float>(range.size());
  });
}

void MusicSpectrumView::Awake() {
  // Needs at least one line in the layout; its height becomes the limit for all bars, and the
  // copies are made from it.
  _maxSize = _lines.First()->Height();
  while (_lines.Count() < _lineCount) _lines.Add(InstantiateBeside(_lines.First()));
}

void MusicSpectrumView::Update() {
  // While it listens, the mixer keeps a copy of what it plays for the analysis, which the next scene can do without
  // while it loads.
  if (IsLeaving(*GetGameObject())) {
    _analyzer = nullptr;
    return;
  }
  if (!_analyzer) _analyzer = New<OutputAnalyzer>();
  std::array<float, OutputAnalyzer::SpectrumBands> bands;
  _analyzer->GetSpectrumLevels(bands);
  // Levels are compared by their logarithm. With a maximum of 3, a level of 1000 fills the bar and
  // a level of 10 a third of it. Levels of 1 or less give 0, a negative number or minus infinity,
  // and their bars get height 0.
  const auto levels = FoldLogarithmically(bands, _lines.Count()).Select([](float level) { return std::log10(level); });
  // The maximum never falls, so one loud passage keeps later quiet ones low. It is at least as
  // large as any level drawn, so the division below is not reached with 0.
  _maxValue = std::max(_maxValue, levels.Max());
  for (int index = 0; index < _lines.Count(); ++index) {
    _lines[index]->SetHeight(levels[index] > 0 ? levels[index] * _maxSize / _maxValue : 0);
  }
}

}  // namespace Game
