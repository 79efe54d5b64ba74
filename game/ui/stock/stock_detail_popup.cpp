/*
 * Fills one popup layout for several kinds of reward and then opens it. Each public operation
 * takes the same path: the icon starts loading without being waited for, `FillAsync` sets the
 * title, the summary and the close button, a count or a bottom button is added where the kind has
 * one, and the base class's `ShowAsync` comes last. Texts and buttons are therefore in place when
 * the popup opens, while the picture may arrive later. The icons are set without a hold detail, so
 * holding one here doesn't open a further popup.
 */
#include "game/ui/stock/stock_detail_popup.h"

#include "game/app/display/color_preset.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/gacha/gacha_table_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_detail_popup.h"
#include "game/ui/stock/random_stock_list_popup.h"
#include "game/ui/stock/stock_icon.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(StockDetailPopup, _icon, _summary, _currentNum, _currentNumLabel);

Task<> StockDetailPopup::ShowAsync(Ref<StockMaster> stock) {
  _icon->SetIconAsync(stock->Id, false).Forget();
  co_await FillAsync(stock->Name, stock->Summary);
  // A random stock offers a button that lists its contents and shows no owned count; the others
  // show what the wallet holds.
  if (stock->Category == StockCategory::Random) {
    const auto contents = co_await AddBottomButtonAsync(true);
    contents->SetText(GameText::ContentConfirm);
    // The handler keeps its own reference to the stock, because it runs after this coroutine has
    // ended.
    AddSE(contents->OnClick()).Subscribe(this, [stock] { return ShowPopupAsync<RandomStockListPopup>(stock); });
  } else {
    const int count = Player::Wallet().GetStockNum(stock->Id);
    // Reaching the limit already counts as full: with a `MaxAmount` of 99, a count of 98 stays
    // white and 99 takes the full colour.
    ShowOwnedCount(ToCommaString(count), count >= stock->MaxAmount);
  }
  co_await Base::ShowAsync();
}

Task<> StockDetailPopup::ShowAsync(Ref<GachaRouletteMaster> item, int totalSteps) {
  _icon->SetIconAsync(item, totalSteps, false).Forget();
  co_await FillAsync(item->GetName(), item->GetDescription(totalSteps));
  co_await Base::ShowAsync();
}

Task<> StockDetailPopup::ShowAsync(Ref<MapBirthdayFlowerMaster> flower) {
  _icon->SetIconAsync(flower->Id, false, RewardCategory::BirthdayFlower).Forget();
  co_await FillAsync(flower->GetName(), flower->GetDescription());
  co_await Base::ShowAsync();
}

Task<> StockDetailPopup::ShowCardStackAsync(Ref<CardMaster> card) {
  // The category decides the look, since the same card id also serves `ShowSDCardAsync`, which
  // passes another category and gets another picture.
  _icon->SetIconAsync(card->Id, false, RewardCategory::DuplicateCard).Forget();
  co_await FillAsync(card->GetCardStackItemName(),
                     GameText::CardStackItemDescription.Format(card->CardName, card->Character()->FullName));
  ShowOwnedCount(ToString(Player::Cards().DuplicateCount(card->Id)), false);
  if (CanLeaveScene()) {
    const auto detail = co_await AddBottomButtonAsync(true);
    detail->SetText(GameText::MemberDetail);
    // Only the id is captured, so the player's copy of the card is looked up at the tap and not
    // when this popup opens.
    detail->OnClick().Subscribe(
        this, [id = card->Id] { return CardDetailPopup::OpenDetailAsync(id, Player::Cards().Find(id)); });
  }
  co_await Base::ShowAsync();
}

Task<> StockDetailPopup::ShowClothAsync(Ref<ClothMaster> cloth) {
  _icon->SetIconAsync(cloth->Id, false, RewardCategory::Cloth).Forget();
  co_await FillAsync(cloth->GetClothAndCharacterName(), cloth->ClothDescription);
  co_await Base::ShowAsync();
}

Task<> StockDetailPopup::ShowSDCardAsync(Ref<CardMaster> card) {
  _icon->SetIconAsync(card->Id, false, RewardCategory::CardParameterOverwriter).Forget();
  co_await FillAsync(card->CardParameterOverwriterName(),
                     GameText::CardParameterOverwriterDescription.Format(card->CardName, card->Character()->FullName));
  co_await Base::ShowAsync();
}

// The texts are set before this returns; the task that the callers wait for is only that of the
// close button.
Task<> StockDetailPopup::FillAsync(std::string title, std::string summary) {
  SetTitle(std::move(title));
  _summary->SetText(std::move(summary));
  return AddCloseButtonAsync();
}

// Called for stocks that aren't random and for card stacks; the other kinds leave the count as the
// layout has it. Number and label are coloured together so that they match.
void StockDetailPopup::ShowOwnedCount(std::string count, bool isFull) {
  const Color color = isFull ? ColorPreset::MaxAmount : Color::White;
  SetActiveFromParent(_currentNum, true);
  _currentNum->SetText(std::move(count));
  _currentNum->SetColor(color);
  _currentNumLabel->SetColor(color);
}

}  // namespace Game
