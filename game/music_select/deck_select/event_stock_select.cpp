/*
 * Lets the player choose how many times an event's item is spent on one live. The popup returns
 * nothing: a tap on a cell writes the multiple to the save data, and the button reads it back from
 * there after the popup has closed. The button then lowers the multiple to what the wallet can
 * pay, and keeps the resulting amount for the start of the live.
 */
#include "game/music_select/deck_select/event_stock_select.h"

#include "engine/serialization/record_definition.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"

namespace Game {

DEFINE_RECORD_AS(EventStockSelectSaveData, "EventStockSelectSaveData");
REGISTER(EventStockSelectCell, _useAmount, _multiplierText, _button, _onObject);
REGISTER(EventStockSelectPopup, _cells, _images, _beforeNum, _afterNum);
REGISTER(EventStockSelectButton, _button, _image, _balloonText);

int EventStockSelectSaveData::AffordableMultiplier(int price, int held) const {
  // With a choice of 4, a price of 30 and 70 held, 120 is too much and 60 is not, so the result is
  // 2. With 20 held it goes 4, 2, 1, 0. The saved choice itself stays as it was, and the 64-bit
  // product cannot overflow.
  int multiplier = Multiplier;
  while (multiplier > 0 && held < int64_t{price} * multiplier) multiplier /= 2;
  return multiplier;
}

void EventStockSelectCell::Render(int price, int multiplier) {
  _multiplier = multiplier;
  _useAmount->SetText(GameText::EventStockNum.Format(price * multiplier));
  SetInt(_multiplierText, multiplier);
}

Observable<int> EventStockSelectCell::OnSelect() const {
  return _button->OnClick().Select([this] { return _multiplier; });
}

Task<> EventStockSelectPopup::ShowAsync(Ref<StockMaster> stock, int price) {
  SetTitle(GameText::ConsumingSetting.Format(stock->Name));
  for (const auto& image : _images) co_await BindAsync(stock->GetFramelessIconAsync(), image);

  const auto saveData = EventStockSelectSaveData::Load();
  const int held = Player::Wallet().GetStockNum(stock->Id);
  for (int index = 0; index < _cells.Count(); ++index) {
    // The cells offer 1, 2, 4 and so on by position, so halving an offered multiple gives another
    // offered one, or 0.
    _cells[index]->Render(price, 1 << index);
    // Saved at the tap, not at OK, so closing the popup in another way keeps the choice too.
    AddSE(_cells[index]->OnSelect()).Subscribe(this, [this, saveData, price, held](int multiplier) {
      saveData->Multiplier = multiplier;
      saveData->Save();
      ShowChoice(multiplier, price, held);
    });
  }
  ShowChoice(saveData->Multiplier, price, held);

  co_await AddOKButtonAsync(/*isPrimary=*/true);
  co_await Base::ShowAsync();
}

void EventStockSelectPopup::ShowChoice(int multiplier, int price, int held) {
  for (const auto& cell : _cells) cell->UpdateView(multiplier);
  SetInt(_beforeNum, held);
  SetInt(_afterNum, held - price * multiplier);
}

void EventStockSelectButton::Initialize(const Ref<LiveStartStockInfo>& info) {
  // The icon arrives in its own time and does not hold up the button.
  BindAsync(info->StockMaster->GetFramelessIconAsync(), _image).Forget();
  SetActive(info->CanUseBoost);
  AddSE(_button->OnClick()).Subscribe(this, [this, info] { return ChooseAsync(info); });
  ApplyChoice(*info);
}

Task<> EventStockSelectButton::ChooseAsync(Ref<LiveStartStockInfo> info) {
  co_await ShowPopupAsync<EventStockSelectPopup>(info->StockMaster, info->UseAmount);
  // Reads the save data and the wallet afresh, which is how the popup's choice gets here.
  ApplyChoice(*info);
}

void EventStockSelectButton::ApplyChoice(const LiveStartStockInfo& info) {
  const int held = Player::Wallet().GetStockNum(info.StockMaster->Id);
  const int multiplier = EventStockSelectSaveData::Load()->AffordableMultiplier(info.UseAmount, held);
  // Without boost the amount is that of one play, whatever was saved. With it, a price of 30 at a
  // multiple of 2 gives 60, and a multiple of 0 gives 0.
  _useAmount = info.CanUseBoost ? info.UseAmount * multiplier : info.UseAmount;
  _balloonText->SetText(multiplier > 1 ? GameText::RewardsMultiplied.Format(multiplier)
                                       : std::string(GameText::SetConsumingCountToUpRewards));
}

}  // namespace Game
