#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// How early or late the taps were, as bars and as percentages.
class LiveResultTapTimingView : public Component {
  COMPONENT(LiveResultTapTimingView, Component);

 public:
  /// How many gaps lie above each bound and up to the next.
  static Array<int> CountBetween(const Array<float>& bounds, const Array<float>& gaps);

  /// `gaps` are seconds, positive for an early tap. When none falls in a bar, nothing changes.
  Task<> AnimateAsync(Array<float> gaps);

 private:
  void Awake() override;
  Task<> RaiseBarAsync(int index, float height);

  /// Copied once for each pair of neighbouring separators.
  Ref<Transform> _lineBase;
  Array<float> _lineSeparators;
  Array<Ref<Text>> _percentTexts;
  Array<float> _percentSeparators;
  /// The bars' colours, by the percentage that they belong to.
  Array<Color> _percentColors;
  Array<Ref<Transform>> _lines;
};

}  // namespace Game
