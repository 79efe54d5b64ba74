/*
 * Builds a popup that sets the needed amount of an item against the held amount, and reports
 * whether the player wants to go to the diamond shop. The shop is offered for diamonds outside a
 * multi live; otherwise there is a single close button and the result is false. Opening the shop
 * is left to the caller.
 */
#include "game/ui/stock/shortage_stock_popup.h"

#include "game/app/display/color_preset.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/popup/elements.h"

namespace Game {
namespace {

// What is needed above what is held, which falls short.
Task<> AddAmountsAsync(Ref<SimplePopup> popup, Ref<StockMaster> stock, int requiredNum) {
  // The layout has to exist first, as both rows are created inside it.
  const auto amounts = co_await popup->AddComponentAsync<VerticalLayout>();
  const auto required = co_await popup->CreateComponentAsync<StockNumElement>(amounts);
  const auto owned = co_await popup->CreateComponentAsync<StockNumElement>(amounts);
  required->Render(stock, GameText::Required, requiredNum);
  // The held amount gets the shortage colour without a comparison, so the popup is meant for
  // callers that have already found a shortage.
  owned->Render(stock, GameText::Owned, stock->GetStockNumOnConsume())->SetNumTextColor(ColorPreset::Shortage);
}

}  // namespace

Task<bool> ShortageStockPopup::ShowAsync(Ref<StockMaster> stock, int requiredNum, bool isMultiLiveNow) {
  const bool offersShop = StockMaster::DiamondIds.Contains(stock->Id) && !isMultiLiveNow;
  // The question brings its own line break, so the message has no blank line at its end when there
  // is no question.
  const std::string question = offersShop ? "\n" + GameText::GoToDiamondShopConfirm.ToString() : "";

  const std::string message = GameText::NotEnoughItemsMessage.Format(stock->Name, question);
  Popup popup(GameText::NotEnoughItems.Format(stock->Name));
  popup.Pieces([stock, requiredNum](Ref<SimplePopup> shown) { return AddAmountsAsync(shown, stock, requiredNum); });
  if (!offersShop) {
    co_await popup.ShowOkPopupAsync(message, GameText::Close);
    co_return false;
  }
  co_return co_await popup.ShowOkCancelPopupAsync(message, GameText::Cancel, GameText::DiamondShop);
}

}  // namespace Game
