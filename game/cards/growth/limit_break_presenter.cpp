/*
 * Runs the limit break screen, from the preview of the new level cap to the result popup.
 * InitializeAsync works out the cost, compares the card with a copy broken once more, and then
 * lets the base class list the items and wire the buttons. Each recalculation of the chosen items
 * comes back through UpdateView, which decides whether the player may confirm. Once the server has
 * answered and the animation has ended, OnExecuteAsync shows the result and leads on to training
 * or out of the upgrade screens.
 */
#include "game/cards/growth/limit_break_presenter.h"

#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/shop.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/growth/level_upgrade_presenters.h"
#include "game/cards/growth/limit_break_result_popup.h"
#include "game/cards/growth/upgrade_item_models.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_views.h"
#include "game/ui/card/limit_break_icon.h"
#include "game/ui/stock/stock_amount_views.h"
#include "game/ui/stock/use_item_views.h"
#include "shared/services/card_service.h"

namespace Game {

REGISTER(LimitBreakPresenter, _limitBreakIcon, _beforeMaxLevelText, _afterMaxLevelText, _parameterView,
         _requiredStockList, _usingNumberGauge, _exchangeShopButton);
const Route route = Route::ToScene<LimitBreakPresenter>("scene:LimitBreak");

namespace {

constexpr int ShownFixedItemCount = 4;

}  // namespace

Task<> LimitBreakPresenter::InitializeAsync(Ref<Card> card) {
  // Must come before the base initialization, which calls CanUseItem and CreateModel, and both
  // read the cost.
  _cost = LimitBreakCost(*card);
  _limitBreakIcon->SetIcon(card);
  // The preview raises the count on a copy, so the player's card stays as it is until the server
  // answers.
  const auto broken = Clone(card);
  ++broken->LimitBreakCount;
  SetInt(_beforeMaxLevelText, card->MaxLevel());
  SetInt(_afterMaxLevelText, broken->MaxLevel());
  _parameterView->SetData(card, broken);
  for (const auto& row : _cost.FixedItems.Take(ShownFixedItemCount)) {
    if (!_requiredStockList->Add(row->StockPrimaryKey, row->Amount)->IsEnough()) _enoughItems = false;
  }
  co_await Base::InitializeAsync(card);

  if (_cost.NeededValue == 0) HideItemChoice();
  // Widened to 64 bits before multiplying, as a large holding times its value may not fit an int.
  // Three items worth 100 and one worth 50 make 350, so a need of 400 leads to the exchange offer.
  const int64_t ownedValue =
      _model->ItemModels().Sum([](const auto& item) { return int64_t{item->OwnedNum} * item->EffectValue(); });
  if (ownedValue < _cost.NeededValue) OfferExchange();
}

std::string LimitBreakPresenter::UpgradeName() const { return GameText::LimitBreak; }

Ref<UseItemSelectModel> LimitBreakPresenter::CreateModel(const OwnedItems& items) const {
  return New<LimitBreakItemSelectModel>(_cost.NeededValue, items);
}

void LimitBreakPresenter::UpdateView(int currentValue) {
  _usingNumberGauge->SetData(currentValue, _cost.NeededValue, false, _cost.BaseItemValue);
  // Both halves of the cost must be met: a missing fixed item keeps the button off however much
  // value is chosen.
  _confirmButton->SetInteractable(_enoughItems && currentValue >= _cost.NeededValue);
}

Task<Ref<UpgradeCardResponse>> LimitBreakPresenter::ConnectAsync(Map<int, int> usedStocks) const {
  return ApiClient::Create<ICardService>().LimitBreakAsync(_card->Id, usedStocks);
}

Task<> LimitBreakPresenter::OnExecuteAsync(Ref<Card> before) {
  if (co_await ShowPopupAsync<LimitBreakResultPopup>(before, _card)) {
    LoadCardSceneAsync<CardUpgradePresenter>(_card).Forget();
  } else {
    ExitUpgradeScenes();
  }
}

void LimitBreakPresenter::HideItemChoice() {
  // The first limit break item serves only to name the kind of item in the message. If the master
  // data has none, the list keeps its own message.
  const auto item =
      StockMaster::FirstOrDefault([](const auto& row) { return row->Category == StockCategory::LimitBreak; });
  if (item) _itemListView->SetNotFoundMessage(GameText::NoUseOf.Format(item->Name));
  SetActiveFromParent(_usingNumberGauge, false);
  _resetButton->SetActive(false);
  _recommendButton->SetActive(false);
}

void LimitBreakPresenter::OfferExchange() {
  const auto offer = ExchangeItemMaster::FirstOrDefault([this](const auto& row) {
    // The category is tested first, because only a stock reward's id may be looked up as a stock.
    return row->RewardCategory == RewardCategory::Stock && CanUseItem(*StockMaster::Get(row->RewardId)) &&
           row->IsValidTerm();
  });
  // Without a current offer the confirm button stays in view.
  if (!offer) return;
  _confirmButton->SetActive(false);
  _exchangeShopButton->SetActive(true);
  const auto shop = offer->Exchange();
  AddSE(_exchangeShopButton->OnClick()).Subscribe(this, [shop] { return Routes::ExchangeShopTop.OpenAsync(shop); });
}

}  // namespace Game
