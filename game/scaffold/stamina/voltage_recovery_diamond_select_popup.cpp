/*
 * Shows the price and effect of the next diamond recovery and turns a confirmed purchase into a
 * cost map. `ShowAsync` fills the popup, then waits for it to hide, while a click on the buy
 * button runs `BuyAsync` in the meantime. The two meet in `_cost`, which stays empty unless the
 * player confirms. Nothing is spent here: the map only tells the caller what to pay.
 */
#include "game/scaffold/stamina/voltage_recovery_diamond_select_popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/stamina/stamina_change_view.h"
#include "game/ui/popup/consume_stock_popup.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/stock/shortage_stock_popup.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(VoltageRecoveryDiamondSelectPopup, _discountRequiredAmountText, _regularPriceText, _discountMark,
         _remainingCountText, _discountResetTimeText, _discountFinishedObj, _staminaLogo, _itemSprites, _imageNameText,
         _recoveryAmountText, _changeView);

Task<Map<int, int>> VoltageRecoveryDiamondSelectPopup::ShowAsync(int recoveryCount, bool isMultiLiveNow,
                                                                 StaminaCategory category) {
  const std::string name = StaminaManager::GetStaminaName(category);
  // Steps are looked up by the number of the coming recovery, not by those already made: after 2
  // recoveries today, step 3 gives the price and the amount.
  const auto step = VoltageRecoverMaster::GetByCount(category, recoveryCount + 1);
  const int price = step->DiamondAmount;
  const int current = StaminaManager::GetCurrentValue(category);
  const int after = current + step->VoltageRecoverAmount;

  SetTitle(GameText::StaminaRecoveryConfirm.Format(name));
  // The category's numeric value is the index, so the sprites must be listed in the order of the
  // enum's values.
  _staminaLogo->SetSprite(_itemSprites[ToInt(category)]);
  _imageNameText->SetText(GameText::StaminaTo.Format(name));
  SetInt(_recoveryAmountText, step->VoltageRecoverAmount);
  _changeView->Render(category, current, after);
  ShowPrice(category, recoveryCount + 1, price);

  co_await AddCancelButtonAsync();
  const auto buy = co_await AddBuyButtonAsync();
  buy->SetText(GameText::Recover);
  buy->SetStockCount(price);
  // The icon loads on its own, so the popup does not wait for it to open.
  BindAsync(StockMaster::Get(StockMaster::FreeDiamondId)->GetFramelessIconAsync(), buy->StockImage()).Forget();
  // A recovery that would pass the cap cannot be bought, while one that lands on it can: with a
  // cap of 100 and 80 now, an amount of 20 leaves the button on and 30 turns it off.
  buy->GetButton()->SetInteractable(after <= StaminaManager::GetStaminaMaxAllowCount(category));
  AddSE(buy->OnClick()).Subscribe(this, [=, this] { return BuyAsync(price, isMultiLiveNow, name); });

  co_await Base::ShowAsync();
  co_await WaitHideAsync();
  co_return _cost;
}

void VoltageRecoveryDiamondSelectPopup::ShowPrice(StaminaCategory category, int recoveryNumber, int price) {
  // The highest price of the category counts as the regular one, and a price that differs from it
  // is shown as discounted. With a regular price of 50, a step at 30 shows the marks and both
  // prices, and a step at 50 shows the notice that the discounts are used up.
  const int regular = VoltageRecoverMaster::GetRecoverDiamondAmountMax(category);
  const bool isDiscounted = price != regular;
  _discountResetTimeText->SetText(GameText::ResetEverydayHour.Format(GetValue(CommonValueType::GameLogicHours)));
  _discountFinishedObj->SetActive(!isDiscounted);
  for (const auto& mark : _discountMark) mark->SetActive(isDiscounted);
  if (!isDiscounted) return;

  SetInt(_discountRequiredAmountText, price);
  SetInt(_regularPriceText, regular);
  SetInt(_remainingCountText, VoltageRecoverMaster::GetRemainingCount(category, recoveryNumber));
}

Task<> VoltageRecoveryDiamondSelectPopup::BuyAsync(int price, bool isMultiLiveNow, std::string staminaName) {
  const auto diamond = StockMaster::Get(StockMaster::FreeDiamondId);
  // The wallet is read at the click, so diamonds gained while the popup was open count.
  if (Player::Wallet().GetDiamondNum() < price) {
    // Declining here leaves this popup open, and so does declining the confirmation further down.
    if (!co_await ShortageStockPopup::ShowAsync(diamond, price, isMultiLiveNow)) co_return;
    // Closing with `_cost` still empty makes `ShowAsync` return an empty map, so going to the shop
    // does not count as a purchase.
    co_await HideAsync();
    co_return co_await Routes::DiamondShop.OpenAsync();
  }

  const auto choice = co_await ShowPopupAsync<ConsumeStockPopup>(ConsumeStockPopupModel{
      .Title = GameText::Confirm,
      .Text = GameText::ConsumeDiamondsToRecoverStaminaConfirm.Format(price, diamond->Name, staminaName),
      .StockMaster = diamond,
      .ConsumeNum = price});
  if (!choice.IsDecided) co_return;
  // Has to be set before hiding, because `ShowAsync` reads it once the popup is hidden.
  _cost = {{diamond->Id, price}};
  co_await HideAsync();
}

}  // namespace Game
