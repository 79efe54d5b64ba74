#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class ExpDiffModel;

/// `<UpgradingLevelView>`: a ring of experience around a level, beside the figures of a gain.
class UpgradingLevelView : public Component {
  COMPONENT(UpgradingLevelView, Component);

 public:
  /// The state after the gain. After the first time the ring and the gain glide there.
  void SetData(const ExpDiffModel& model);
  /// Puts the ring, the level and the gain where their run begins.
  void RewindGauge(const ExpDiffModel& model);
  /// Runs the ring through the gain, or through the last five levels of it, and counts the figures up with it.
  Task<> PlayGaugeAnimationAsync(Ref<ExpDiffModel> model, float duration);

 private:
  void ShowGauge(int level, float fill);
  /// The gain and what is left to the next level, where the ring stands.
  void ShowFiguresAt(const ExpDiffModel& model, float levelAndProgress);
  /// None at the highest level.
  void ShowNextExp(std::optional<int> exp);

  Ref<Text> _beforeLevelText;
  Ref<Text> _afterLevelText;
  Ref<Text> _gaugeLevelText;
  Ref<Text> _gainedExpText;
  Ref<Text> _nextExpText;
  Ref<Image> _gaugeBar;
  Ref<Transform> _gaugeLight;
  Ref<Animation> _levelUpAnimation;
  Ref<Animation> _loopAnimation;

  Tween _glide;
  /// What the ring and the gain show, as a level with its progress and as experience; no gain before the first.
  float _shownValue = 0;
  std::optional<int> _shownExp;
};

}  // namespace Game
