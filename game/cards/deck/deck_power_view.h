#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/logic/deck_parameter_detail.h"

namespace Game {

/// `<DeckPower>`: a deck's total and its three parameters, with a window that says where they come from.
class DeckPowerView : public Component {
  COMPONENT(DeckPowerView, Component);

 public:
  /// With `showWithoutEvent`, a second line gives the total without the event's bonuses.
  void SetData(const DeckParameterDetail& detail, bool showWithoutEvent = false);
  void HideDetailWindow() { ShowDetailWindow(false); }
  void ShowDetailWindow(bool isShown);

 private:
  void Start() override;

  Ref<Text> _totalText;
  Array<Ref<Text>> _parameterTexts;
  Array<Ref<Text>> _detailTexts;
  /// By parameter; the one that earns event points shines.
  Array<Ref<ShinyEffect>> _shinyEffects;
  Ref<Button> _detailButton;
  Ref<GameObject> _detailWindow;
  Ref<Button> _detailCloser;
};

/// `<DeckGauge>`: the sources of a deck's power end to end in one bar, under labelled marks.
class DeckPowerGauge : public Component {
  COMPONENT(DeckPowerGauge, Component);

 public:
  struct ScaleMark {
    /// A share of the bar's length. A mark at 0 is not drawn.
    float Position = 0;
    std::string Label;
  };

  /// The usual maximum.
  static float DefaultMaximum();
  /// The power that each kind of multiplayer room asks for, on a gauge with that maximum.
  static Array<ScaleMark> RoomMarks(float maximum);

  /// Once.
  void SetScales(float maximum, const Array<ScaleMark>& marks);
  void SetData(const DeckParameterDetail& detail);

 private:
  Array<Ref<RectTransform>> _bars;
  Ref<RectTransform> _scaleBase;
  float _maximum = 1;
};

}  // namespace Game
