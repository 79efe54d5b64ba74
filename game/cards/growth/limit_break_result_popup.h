#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardParameterView;

/// What a limit break has brought, with the way on to training.
class LimitBreakResultPopup : public ZVNPopupContentBase {
  COMPONENT(LimitBreakResultPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed: true when the player goes on to train the card.
  Task<bool> ShowAsync(Ref<Card> before, Ref<Card> after);

 private:
  using Base::ShowAsync;

  Ref<CardIcon> _cardIcon;
  Ref<Text> _message;
  Ref<Text> _beforeMaxLevelText;
  Ref<Text> _afterMaxLevelText;
  Ref<CardParameterView> _parameterView;
};

}  // namespace Game
