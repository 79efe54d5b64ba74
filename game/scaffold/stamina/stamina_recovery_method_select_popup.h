#pragma once

#include "game/scaffold/stamina/stamina_recovery_use_case.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// Asks whether to recover with items or with diamonds, or to rehearse without stamina.
class StaminaRecoveryMethodSelectPopup : public ZVNPopupContentBase {
  COMPONENT(StaminaRecoveryMethodSelectPopup, ZVNPopupContentBase);

 public:
  /// `recoveryCount` is the number of today's recoveries with diamonds. Ends when the popup has closed.
  Task<StaminaRecoveryChoices> ShowAsync(int recoveryCount, bool showRehearsal, StaminaCategory category);

 private:
  Ref<Button> _itemButton;
  Ref<Image> _itemImage;
  Ref<GameObject> _hasNoItem;
  Array<Ref<Sprite>> _itemSprites;
  Ref<Button> _diamondButton;
  Ref<GameObject> _freeRecovery;
  Ref<Button> _rehearsalButton;
  Ref<Text> _descriptionText;
  Ref<Text> _rehearsalText;
};

}  // namespace Game
