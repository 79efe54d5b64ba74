#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class ExpDiffModel;

/// One level with its bar, at any point of a gain.
class LiveResultExpGaugeView : public Component {
  COMPONENT(LiveResultExpGaugeView, Component);

 public:
  /// `t` runs from 0, before the gain, to exactly 1. Without a model it draws nothing.
  void SetData(const Ref<ExpDiffModel>& data, float t);
  void SetColor(Color color);

 private:
  OptionalRef<Text> _level;
  OptionalRef<Text> _currentValue;
  /// Shown and hidden by its parent.
  Ref<Text> _nextLevelExp;
  Ref<Gauge> _gauge;
  Ref<Image> _gaugeFill;
  OptionalRef<GameObject> _max;
  /// Appears when the level has risen.
  OptionalRef<GameObject> _levelUp;
};

}  // namespace Game
