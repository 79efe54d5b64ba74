#pragma once

#include "engine/core/map.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/item_enums.h"

namespace Game {

class StaminaChangeView;

/// Offers today's next recovery for diamonds.
class VoltageRecoveryDiamondSelectPopup : public ZVNPopupContentBase {
  COMPONENT(VoltageRecoveryDiamondSelectPopup, ZVNPopupContentBase);

 public:
  /// The diamonds' stock id to the price, once the popup has closed; empty unless the player confirmed.
  Task<Map<int, int>> ShowAsync(int recoveryCount, bool isMultiLiveNow, StaminaCategory category);

 private:
  void ShowPrice(StaminaCategory category, int recoveryNumber, int price);
  Task<> BuyAsync(int price, bool isMultiLiveNow, std::string staminaName);

  Ref<Text> _discountRequiredAmountText;
  Ref<Text> _regularPriceText;
  Array<Ref<GameObject>> _discountMark;
  Ref<Text> _remainingCountText;
  Ref<Text> _discountResetTimeText;
  Ref<GameObject> _discountFinishedObj;
  Ref<Image> _staminaLogo;
  Array<Ref<Sprite>> _itemSprites;
  Ref<Text> _imageNameText;
  Ref<Text> _recoveryAmountText;
  Ref<StaminaChangeView> _changeView;

  Map<int, int> _cost;
};

}  // namespace Game
