/*
 * Shows a level and the progress within it as one float, whose whole part is the level and whose
 * fraction is the filled part of the ring. SetData jumps or glides to the state after a gain.
 * RewindGauge followed by PlayGaugeAnimationAsync plays the gain itself, and both take their start
 * from StartOfRun, so the ring doesn't jump between them. Each path ends in ShowGauge, which draws
 * the number, the bar and the light together.
 */
#include "game/cards/growth/upgrading_level_view.h"

#include "engine/animation/ease.h"
#include "game/app/exp_models.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"

namespace Game {

REGISTER(UpgradingLevelView, _beforeLevelText, _afterLevelText, _gaugeLevelText, _gainedExpText, _nextExpText,
         _gaugeBar, _gaugeLight, _levelUpAnimation, _loopAnimation);

namespace {

constexpr float MaxAnimatedLevels = 5;
/// A change of the chosen items moves the ring this long, through one level at most.
constexpr float GlideSeconds = 0.25f;

// A gain from 3.5 to 12.25 starts at 7.25, five levels before its end; one from 3.5 to 5.25 starts
// at 3.5.
float StartOfRun(const ExpDiffModel& model) {
  return std::max(model.Before().LevelAndProgress(), model.After().LevelAndProgress() - MaxAnimatedLevels);
}

}  // namespace

void UpgradingLevelView::SetData(const ExpDiffModel& model) {
  const auto [before, after] = model.Levels();
  SetInt(_beforeLevelText, before);
  SetInt(_afterLevelText, after);
  SetActiveFromParent(_afterLevelText, model.IsLevelUp());
  ShowNextExp(model.After().IsMaxLevel ? std::nullopt : std::optional(model.After().ExpToNextLevel));

  // A glide still running would go on writing the ring and the gain over the new ones.
  _glide.Kill();
  const int exp = model.GetExp();
  const float to = model.After().LevelAndProgress();
  // Captures copies, because the glide calls it after the caller's model reference may be gone. It
  // writes the exact target, whatever rounding the last step left.
  const auto settle = [this, after, fill = model.After().Progress, exp, to] {
    ShowGauge(after, fill);
    SetInt(_gainedExpText, exp);
    _shownValue = to;
    _shownExp = exp;
  };
  // Tests whether a gain was shown before, not its size, so a shown gain of 0 still glides.
  if (!_shownExp) return settle();
  // Keeps the sweep within one level: from 3.2 to 9.5 the ring starts at 8.5, and from 9.5 back to
  // 3.2 it starts at 4.2.
  const float from = std::clamp(_shownValue, to - 1, to + 1);
  const int expFrom = *_shownExp;
  const auto glide = [this, from, to, expFrom, exp](float progress) {
    // Both shown values are updated at each step, so a SetData that interrupts the glide continues
    // from what is on screen. Halfway from 100 to 250 the gain reads 175.
    _shownValue = from + progress * (to - from);
    _shownExp = expFrom + static_cast<int>(std::lround(progress * static_cast<float>(exp - expFrom)));
    ShowGauge(static_cast<int>(_shownValue), std::fmod(_shownValue, 1.0f));
    SetInt(_gainedExpText, *_shownExp);
  };
  _glide = Tween::Value(this, 0, 1, GlideSeconds, glide).SetEase(Ease::OutCubic).OnComplete(settle);
}

// Neither this nor the run writes _shownValue or _shownExp, so a later SetData glides from what
// the previous one left there.
void UpgradingLevelView::RewindGauge(const ExpDiffModel& model) {
  _glide.Kill();
  const float start = StartOfRun(model);
  ShowGauge(static_cast<int>(start), std::fmod(start, 1.0f));
  SetActiveFromParent(_afterLevelText, false);
  ShowFiguresAt(model, start);
}

// Takes the model as a Ref by value, which keeps it alive across the awaits.
Task<> UpgradingLevelView::PlayGaugeAnimationAsync(Ref<ExpDiffModel> model, float duration) {
  const int levelBefore = model->Levels().first;
  // The new level beside the ring counts up with it, from the first level that the card gains.
  const auto runAsync = [this, model, levelBefore](float from, float to, float seconds) {
    const auto show = [this, model, levelBefore](float value) {
      const int level = static_cast<int>(value);
      ShowGauge(level, std::fmod(value, 1.0f));
      ShowFiguresAt(*model, value);
      SetInt(_afterLevelText, level);
      SetActiveFromParent(_afterLevelText, level > levelBefore);
    };
    return Tween::Value(this, from, to, seconds, show).SetEase(Ease::Linear).ToTask();
  };
  const ExpGaugeModel& after = model->After();
  const float from = StartOfRun(*model);
  const float to = after.LevelAndProgress();
  // Splitting the run where the final level begins lets the sound and the effect fall on that
  // moment, once even for several levels. The speed stays even: 3.5 to 5.25 in 1.75 seconds takes
  // 1.5 seconds to level 5 and 0.25 for the rest.
  if (model->IsLevelUp()) {
    const auto lastLevel = static_cast<float>(after.Level->Value);
    const float secondsPerLevel = duration / (to - from);
    co_await runAsync(from, lastLevel, (lastLevel - from) * secondsPerLevel);
    SoundPlayer::Play(OutgameSE::CardLevelUp);
    _levelUpAnimation->SetActive(true);
    _levelUpAnimation->Restart();
    co_await runAsync(lastLevel, to, (to - lastLevel) * secondsPerLevel);
    _loopAnimation->SetActive(true);
  } else {
    co_await runAsync(from, to, duration);
  }
  // Sets the end state from the model itself, not from the float that the tween last passed.
  ShowGauge(after.Level->Value, after.Progress);
  ShowNextExp(after.IsMaxLevel ? std::nullopt : std::optional(after.ExpToNextLevel));
  SetInt(_afterLevelText, after.Level->Value);
  SetActiveFromParent(_afterLevelText, model->IsLevelUp());
  SetInt(_gainedExpText, model->GetExp());
}

void UpgradingLevelView::ShowFiguresAt(const ExpDiffModel& model, float levelAndProgress) {
  // Experience at this point less the starting experience: 1350 after a start of 1200 shows 150.
  // The clamp keeps rounding from showing a negative gain or more than the whole.
  SetInt(_gainedExpText, std::clamp(model.ExpAt(levelAndProgress) - model.Before().Level->Exp, 0, model.GetExp()));
  ShowNextExp(model.ExpToNextLevelAt(levelAndProgress));
}

void UpgradingLevelView::ShowNextExp(std::optional<int> exp) {
  _nextExpText->SetText(exp ? std::to_string(*exp) : "--");
}

void UpgradingLevelView::ShowGauge(int level, float fill) {
  SetInt(_gaugeLevelText, level);
  _gaugeBar->SetFillAmount(fill);
  // Turns the light with the end of the bar; a fill of 0.25 gives -90 degrees.
  _gaugeLight->SetLocalEulerAngles({0, 0, fill * -360});
}

}  // namespace Game
