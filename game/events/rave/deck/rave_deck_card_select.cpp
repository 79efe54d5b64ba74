#include "game/events/rave/deck/rave_deck_card_select.h"

#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/list/card_icon_and_parameters_view.h"
#include "game/cards/list/card_list_cell.h"
#include "game/cards/list/card_list_view.h"
#include "game/events/rave/deck/event_rave_deck_select.h"
#include "pumice/popup/elements.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/events_texts.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaveDeckCardSelectPresenter, _beforeCardView, _afterCardView, _listView, _decideButton);
REGISTER(EventRaveRecommendDeckConfirmPopup, _deckViews);

Task<> RaveDeckCardSelectPresenter::InitializeAsync(int index) {
  _index = index;
  SetTitle(GameText::Unit, GameText::MemberChangeSelect);
  const auto cards = Player::Cards();
  const auto deck = RaveDeckHelper::CardIds().Select([&](int id) { return id == 0 ? Ref<Card>() : cards.Find(id); });
  _beforeCard = deck.ElementAtOrDefault(index);

  // The members of the slot's unit and the cards of the whole deck are taken, but for the slot's own.
  const auto others = [&](const Array<Ref<Card>>& slots) {
    return slots.Where([&](const Ref<Card>& card) { return card && card != _beforeCard; });
  };
  const Array<int> unitCharacters = others(RaveDeckHelper::GetDeckCardFromCardIndex(index)).Select(&Card::CharacterId);
  const Array<int> deckCards = others(deck).Select([](const Ref<Card>& card) { return card->Id; });
  const auto context = New<CardListContext>();
  context->IsSelectable = [unitCharacters, deckCards](const Ref<Card>& card) {
    return !unitCharacters.Contains(card->CharacterId()) && !deckCards.Contains(card->Id);
  };
  context->EventSpecificBonusMaster = EventSpecificBonusMaster::GetCurrentBonusMaster();
  _listView->Initialize(cards.All().Values(), context, context->EventSpecificBonusMaster);

  Pick(nullptr);
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) { Pick(card); });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });
  return _beforeCardView->SetDataAsync(_beforeCard);
}

void RaveDeckCardSelectPresenter::Pick(const Ref<Card>& card) {
  _afterCard = card;
  _afterCardView->SetDataAsync(card, _beforeCard).Forget();
}

Task<> RaveDeckCardSelectPresenter::DecideAsync() {
  const int index = _index;
  const int picked = _afterCard ? _afterCard->Id : 0;
  co_await RaveDeckHelper::SaveMemberAsync([index, picked](Array<int>& ids) {
    if (!ids.HasIndex(index)) {
      if (picked == 0) return;
      while (ids.Count() < EventRaveData::TotalDeckCount) ids.Add(0);
    }
    ids[index] = picked;
  });
  co_await SceneManager::BackAsync();
}

Task<bool> EventRaveRecommendDeckConfirmPopup::ShowAsync(Array<int> cardIds) {
  SetTitle("おすすめ編成");
  const auto cards = Player::Cards();
  for (int deck = 0; deck < _deckViews.Count(); ++deck) {
    _deckViews[deck]->Initialize(deck);
    _deckViews[deck]->HideJacket();
    _deckViews[deck]->ShowDeck(cardIds.Skip(deck * 4).Take(4).Select(
        [&](int id) { return id == 0 ? Ref<Card>() : cards.Find(id); }));
  }
  const auto no = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto yes = co_await AddCloseButtonAsync("編成する", /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  co_return co_await WhenAny(no->OnClick().FirstAsync(), yes->OnClick().FirstAsync()) == 1;
}

}  // namespace Game
