#pragma once

#include "engine/core/map.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/item_enums.h"

namespace Game {

class StaminaChangeView;
class UseItemSelectView;

/// Lets the player choose how many of each recovery item to use.
class VoltageRecoveryItemSelectPopUp : public ZVNPopupContentBase {
  COMPONENT(VoltageRecoveryItemSelectPopUp, ZVNPopupContentBase);

 public:
  /// Stock id to count, once the popup has closed; empty unless the player confirmed.
  Task<Map<int, int>> ShowAsync(StaminaCategory category);

 private:
  Task<> ConfirmAsync(StaminaCategory category);

  Ref<UseItemSelectView> _selectView;
  Ref<StaminaChangeView> _changeView;

  bool _isConfirmed = false;
};

}  // namespace Game
