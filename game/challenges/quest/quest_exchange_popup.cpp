/*
 * Lists the rewards that a quest ticket buys and hands a tapped one to the exchange shop's own
 * popups. ShowAsync fetches how often limited exchanges were made, ItemsFor joins those counts to
 * the master rows priced in the ticket, and the list shows the resulting models in large or small
 * cells. A tap leads to the card condition or to the confirmation, and an exchange announced by
 * the shop helper closes the popup.
 */
#include "game/challenges/quest/quest_exchange_popup.h"

#include "game/app/api_client.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/stock_master.h"
#include "game/shop/exchange/exchange_item_model.h"
#include "game/shop/exchange/exchange_popups.h"
#include "game/shop/exchange/exchange_shop_helper.h"
#include "shared/services/exchange_service.h"

namespace Game {

REGISTER(QuestExchangeItemView, _subView, _cover, _soldOutBadge);
REGISTER(QuestExchangeItemListView, _listItemLarge, _listItemSmall);
REGISTER(QuestExchangePopup, _message, _list);

void QuestExchangeItemView::UpdateData(const Ref<ExchangeItemModel>& model) {
  _subView->UpdateData(model->Master);
  _soldOutBadge->SetActive(model->RemainingCount() < 1);
  const bool needsCard = model->GetConditionCard() != nullptr;
  _cover->SetActive(needsCard);
  // A covered reward still answers a tap, with the card that it waits for.
  _button->SetInteractable(needsCard || (model->RemainingCount() > 0 && model->CanExchange()));
}

void QuestExchangeItemListView::UpdateSetting(bool isSmallMode) {
  _listItemLarge->SetActive(false);
  _listItemSmall->SetActive(false);
  _listItem = isSmallMode ? _listItemSmall : _listItemLarge;
  if (isSmallMode) _padding.x = 0;
}

Array<Ref<ExchangeItemModel>> QuestExchangePopup::ItemsFor(const StockMaster& ticket,
                                                           const Map<int, int>& exchangedCounts) {
  return ExchangeItemMaster::Where([&](const auto& row) { return row->RequiredStockId1 == ticket.Id; })
      .Select([&](const Ref<ExchangeItemMaster>& row) {
        // A reward missing from the counts has not been taken yet and starts from 0.
        return New<ExchangeItemModel>(row, exchangedCounts.GetValueOrDefault(row->Id));
      });
}

Task<> QuestExchangePopup::ShowAsync(Ref<StockMaster> ticket) {
  SetTitle("ウィークリーツアー報酬選択");
  _message->SetText(Format("{0}1枚につき、好きな報酬をひとつ選んで交換できます", ticket->Name));
  const auto counts = co_await ApiClient::Create<IExchangeService>().GetLimitExchangeCountAsync();
  const auto items = ItemsFor(*ticket, counts);
  _list->Initialize();
  // Eight rewards still get the large cells, nine the small ones. The cell is picked before
  // SetList hands over the items.
  _list->UpdateSetting(items.Count() > ListCellSmallModeThreshold);
  AddSE(_list->OnSelected()).Subscribe(this, [](const Ref<ExchangeItemModel>& model) {
    // The card condition is asked first, so a reward still waiting for its card does not reach the
    // confirmation from here.
    if (const auto card = model->GetConditionCard()) {
      ExchangeShopHelper::ShowConditionPopupAsync(card).Forget();
    } else {
      ExchangeShopHelper::ShowExchangeCountConfirmPopupAsync(model->Master, 1).Forget();
    }
  });
  ExchangeShopHelper::OnExchange().Subscribe(this, [this] { HideAsync().Forget(); });
  _list->SetList(items, 0);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
