#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

ENUM(MultiTickerForm, int, Square, RightArrow, LeftArrow);

/// `<MultiTicker form="RightArrow">`: a banner that announces a step. An arrow crosses the screen in its direction.
class MultiTicker : public Component {
  COMPONENT(MultiTicker, Component);

 public:
  static constexpr float OutScreenPosition = 1900;

  void SetText(std::string newText);
  /// Brings it to where the layout has put it.
  Task<> ShowAsync();
  void ShowImmediately() { SetActive(true); }
  /// Both destroy it.
  Task<> HideAsync();
  void HideImmediately() { DestroyObject(); }

 private:
  float ExitX() const { return _form == MultiTickerForm::RightArrow ? OutScreenPosition : -OutScreenPosition; }

  MultiTickerForm _form = MultiTickerForm::Square;
  Ref<Text> _mainMessage;
};

}  // namespace Game
