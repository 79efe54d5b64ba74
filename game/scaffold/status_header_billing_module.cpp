/*
 * Extends the diamond header with the free and paid split, the mileage gauge and its campaign
 * text, and a switch between diamonds and other stocks. The mileage points are fetched from
 * `MileageHelper` and kept in `_point`, which the gauge animation later uses as its end. Callers
 * that want to animate newly earned points therefore need to await
 * `RequestMileagePointUpdateAsync` first.
 */
#include "game/scaffold/status_header_billing_module.h"

#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/items/campaign_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/mileage/mileage_helper.h"
#include "game/scaffold/mileage/mileage_popups.h"
#include "game/scaffold/mileage/mileage_views.h"
#include "game/ui/stock/stock_amount_views.h"

namespace Game {

REGISTER(StatusHeaderBillingModule, _mileage, _mileageButton, _mileageCampaignText, _diamondFree, _diamondPaid,
         _diamondAmountView, _stockItemsAmountView, _stockItemView);

Task<> StatusHeaderBillingModule::InitializeAsync() {
  co_await RequestMileagePointUpdateAsync();
  SetShowPopup<MileageTopPopup>(AddSE(_mileageButton->OnClick()));
  co_await Base::InitializeAsync();
}

Task<> StatusHeaderBillingModule::OnChangeSceneAsync() {
  _mileageButton->SetInteractable(!TutorialManager::IsTutorial());
  return Base::OnChangeSceneAsync();
}

void StatusHeaderBillingModule::UpdateDiamondText() {
  // The base writes the total, and this override adds the split. As the base class also calls this
  // method from its periodic refresh, the campaign text appears and disappears with the campaign's
  // term while the header stays open.
  Base::UpdateDiamondText();
  _diamondFree->SetText(ToCommaString(Player::Wallet().GetFreeDiamondNum()));
  _diamondPaid->SetText(ToCommaString(Player::Wallet().GetPaidDiamondNum()));

  const auto campaign = CampaignMaster::GetOrDefault(CampaignCategory::Mileage);
  const bool isRunning = campaign && campaign->IsValidTerm();
  SetActiveFromParent(_mileageCampaignText, isRunning);
  // Leaving here also guards the lines below, since `campaign` may be null when nothing is
  // running.
  if (!isRunning) return;
  _mileageCampaignText->SetText(
      GameText::MileageCampaginFormat.Format(campaign->EndDate.Month(), campaign->EndDate.Day(), campaign->Rate));
}

Task<> StatusHeaderBillingModule::RequestMileagePointUpdateAsync() {
  _point = (co_await MileageHelper::GetMileageStatusAsync())->Point;
  _mileage->SetData(_point);
}

// The gauge starts at the fetched points less `usePoint`, but not below zero: 80 points with 30
// used runs from 50 to 80, while 10 points with 30 used runs from 0 to 10.
void StatusHeaderBillingModule::PlayGaugeAnimation(int usePoint) {
  // The month may have turned since the diamonds were spent.
  const int before = std::max(0, _point - usePoint);
  _mileage->SetData(before);
  _mileage->PlayGaugeAnimation(before, _point);
}

void StatusHeaderBillingModule::RenderRequiredStockItems(const Set<int>& stockIds) {
  // One diamond id among the stocks is enough to show the diamonds, and the other stocks are then
  // not rendered. An empty set has none, so it switches to the items view with an empty list.
  const bool takesDiamonds = StockMaster::DiamondIds.Any([&](int id) { return stockIds.Contains(id); });
  ShowDiamonds(takesDiamonds);
  if (!takesDiamonds) _stockItemView->Render(stockIds.ToArray());
}

void StatusHeaderBillingModule::ShowDiamonds(bool isShown) {
  _diamondAmountView->SetActive(isShown);
  _stockItemsAmountView->SetActive(!isShown);
}

}  // namespace Game
