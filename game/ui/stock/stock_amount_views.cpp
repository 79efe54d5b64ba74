/*
 * Shows amounts of items in several forms: needed against held, one line of holdings, before and
 * after a change, and a row of icons with counts. The views read masters and the player's holdings
 * at the moment they are filled and do not follow later changes, so they have to be filled again
 * after one. Pictures are mostly loaded without waiting, so numbers can appear before them.
 */
#include "game/ui/stock/stock_amount_views.h"

#include "engine/core/format.h"
#include "engine/ui/layout.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_wallet.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/stock/stock_icon.h"

namespace Game {

REGISTER(RequiredStockCell, _icon, _stockText, _requiredText, _cover, _coverText);
REGISTER(RequiredStockList);
REGISTER(RequiredStockListElement, _list);
REGISTER(StockItemOneLineViewCell, _icon, _amount, _showDetail);
REGISTER(StockItemOneLineView);
REGISTER(StockItemAmountChangeView, _stockItemIcon, _before, _after);
REGISTER(StockListElement, _stockIconBase);

void RequiredStockCell::SetData(int id, int requiredAmount, RewardCategory category, TextAlignment alignment) {
  // For a duplicate card the id is that of a card and the count comes from the player's cards; for
  // other categories it is looked up in the wallet.
  const int owned =
      category == RewardCategory::DuplicateCard ? Player::Cards().DuplicateCount(id) : Player::Wallet().GetStockNum(id);
  _isEnough = owned >= requiredAmount;
  _icon->SetIconAsync(id, true, category).Forget();
  _icon->SetNumText(owned);
  SetInt(_requiredText, requiredAmount);

  // The colour of the layout is remembered at the first call, before it can be overwritten.
  // Without this, a cell filled again after a shortage would take the warning colour for its
  // normal one.
  if (!_defaultColor) _defaultColor = _stockText->GetColor();
  _stockText->SetColor(_isEnough ? *_defaultColor : ColorPreset::Shortage);
  _stockText->SetAlignment(alignment);
  _requiredText->SetAlignment(alignment);
  // Filling a cell removes its cover, so a caller that wants one calls `ToggleCover` afterwards.
  ToggleCover(false);
}

void RequiredStockCell::ToggleCover(bool isShow, std::string coverText) {
  _cover->SetActive(isShow);
  // The text is tested before the next line moves it away. A cover without text hides the text
  // object.
  _coverText->SetActive(isShow && !coverText.empty());
  _coverText->SetText(std::move(coverText));
}

Ref<RequiredStockCell> RequiredStockList::Add() {
  const auto cell = GetCell();
  cell->SetActive(true);
  return cell;
}

Ref<RequiredStockCell> RequiredStockList::Add(int stockId, int requiredAmount, RewardCategory category) {
  const auto cell = Add();
  cell->SetData(stockId, requiredAmount, category);
  return cell;
}

void StockItemOneLineViewCell::Render(int stockId, bool showAmount) {
  const auto stock = StockMaster::Get(stockId);
  BindAsync(stock->GetFramelessIconAsync(), _icon).Forget();
  _amount->SetActive(showAmount);
  // The old text stays in the hidden object, and the holdings are not looked up.
  if (!showAmount) return;

  const int amount = stock->GetStockNumOnConsume();
  // The split into free and paid is shown for the free diamond's id, and just where the cell is
  // set to show details. Other amounts are grouped by thousands, so 12345 becomes 12,345.
  if (_showDetail && stockId == StockMaster::FreeDiamondId) {
    _amount->SetText(
        GameText::DiamondAmountDetail.Format(amount, Player::Wallet().GetFreeDiamondNum(), Player::Wallet().GetPaidDiamondNum()));
  } else {
    _amount->SetText(Format("{0:#,0}", amount));
  }
}

void StockItemOneLineView::Render(const Array<int>& stockIds, bool showAmount) {
  Fill(stockIds, [showAmount](const auto& cell, int stockId) { cell->Render(stockId, showAmount); });
  // The texts have just changed, so the layout is worked out again for their new sizes.
  Layout::Rebuild(this);
}

void StockItemAmountChangeView::Render(const Ref<StockMaster>& stock, int beforeValue, int afterValue) {
  BindAsync(stock->GetFramelessIconAsync(), _stockItemIcon).Forget();
  SetInt(_before, beforeValue);
  SetInt(_after, afterValue);
  // The colour marks an amount that has reached the maximum exactly: with a maximum of 99, 99 is
  // marked and 98 stays white.
  _after->SetColor(afterValue == stock->MaxAmount ? ColorPreset::MaxAmount : Color::White);
}

// The list is taken by value because the loop is suspended while icons load, when a caller's own
// list might be gone.
Task<> StockListElement::SetStocksAsync(Array<std::pair<int, int>> stocks) {
  for (const auto& [stockId, count] : stocks) {
    const auto icon = InstantiateBeside(_stockIconBase);
    icon->SetActive(true);
    icon->SetNumText(count);
    // Each icon is waited for before the next is created, so they appear one after another in the
    // order of the list.
    co_await icon->SetIconAsync(stockId);
  }
  // The template goes once the copies are made, so this can run once for an element; a second call
  // would have nothing to copy.
  _stockIconBase->DestroyObject();
}

}  // namespace Game
