#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// The life gauge. Life above the gauge's top lies over it as a second bar.
class HPView : public Component {
  COMPONENT(HPView, Component);

 public:
  /// The life that fills the first bar. It is written beside the life only where it `holds`, as the most that the
  /// life can be; elsewhere the life above it lies over the first bar as the second.
  void SetMaxHP(int max, bool holds);
  void UpdateView(int life, bool isDanger);

 private:
  /// Pulses for as long as it is switched on.
  Ref<GameObject> _dangerAnimation;
  Ref<Image> _gauge;
  /// In danger, then otherwise.
  Array<Color> _gaugeColors;
  Ref<RectTransform> _overflowGauge;
  Ref<Text> _value;
  Ref<Text> _max;
  int _maxValue = 1000;
};

}  // namespace Game
