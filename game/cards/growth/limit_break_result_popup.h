#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardParameterView;

/// What a limit break has brought, with the way on to training.
class LimitBreakResultPopup : public ZVNPopupContentBase {
  COMPONENT(LimitBreakResultPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup is gone. `onClose` runs unless the player goes on to train.
  Task<> ShowAsync(Ref<Card> before, Ref<Card> after, std::function<void()> onClose);

 private:
  using Base::ShowAsync;

  Ref<CardIcon> _cardIcon;
  Ref<Text> _message;
  Ref<Text> _beforeMaxLevelText;
  Ref<Text> _afterMaxLevelText;
  Ref<CardParameterView> _parameterView;
};

}  // namespace Game
