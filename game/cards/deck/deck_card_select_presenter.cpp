/*
 * Runs the scene that changes the card in one deck slot. Opening it resolves the deck's ids to
 * cards, remembers the slot's present card and fills the list. A tap in the list only changes the
 * pick on show, and nothing is saved before the decide button. DecideAsync goes back after the
 * save, so a save that throws, as for a main deck left short, keeps the scene open.
 */
#include "game/cards/deck/deck_card_select_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/deck/deck_helper.h"
#include "game/cards/list/card_icon_and_parameters_view.h"
#include "game/cards/list/card_list_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(DeckCardSelectPresenter, _beforeCardView, _afterCardView, _cardListView, _decideButton);
const Route route = Route::ToScene<DeckCardSelectPresenter>("scene:DeckCardSelect");
// From the deck selects of lives, over the live's background.
const Route liveRoute(Routes::LiveDeckCardSelect, [](int deckId, int slotIndex, std::string title) {
  return DeckCardSelectPresenter::LoadAsync(deckId, slotIndex, std::move(title), BackgroundModule::Mode::Live);
});

Task<> DeckCardSelectPresenter::LoadAsync(int deckId, int slotIndex, std::string title,
                                          BackgroundModule::Mode background) {
  return SceneManager::LoadSceneAsync<DeckCardSelectPresenter>(deckId, slotIndex, title, background);
}

Task<> DeckCardSelectPresenter::InitializeAsync(int deckId, int slotIndex, std::string title,
                                                BackgroundModule::Mode background) {
  _deckId = deckId;
  _slotIndex = slotIndex;
  _background = background;
  _scoreBonuses = SpecialScoreBonuses::OfOpenEvent();
  SetTitle(title, GameText::MemberChangeSelect);

  const auto slotCards =
      Player::Cards().GetDeck(deckId)->CardIds.Select([](int cardId) { return Player::Cards().Find(cardId); });
  // The stored ids may end before this slot, which then counts as empty, with a null card.
  _beforeCard = slotCards.ElementAtOrDefault(slotIndex);
  // Comes after _beforeCard is set, because Pick hands that card to the view for comparison.
  Pick(nullptr);
  ShowList(slotCards);
  AddSE(_cardListView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) { Pick(card); });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });
  return _beforeCardView->SetDataAsync(_beforeCard, nullptr, false,
                                       _scoreBonuses.For(_beforeCard ? _beforeCard->Id : 0));
}

void DeckCardSelectPresenter::ShowList(const Array<Ref<Card>>& slotCards) {
  // The slot's own card is left out, so its character stays selectable. With characters 1, 2 and 3
  // in the deck and slot index 1 being edited, 1 and 3 are barred, but another card of character 2
  // may be picked.
  const Array<int> takenCharacters =
      slotCards.Where([this](const Ref<Card>& card) { return card && card != _beforeCard; }).Select(&Card::CharacterId);

  const auto context = New<CardListContext>();
  context->IsSelectable = [takenCharacters](const Ref<Card>& card) {
    return !takenCharacters.Contains(card->CharacterId());
  };
  context->DisplaySpecialScoreBonus = [bonuses = _scoreBonuses](const Ref<Card>& card) {
    return bonuses.For(card->Id);
  };
  if (_slotIndex < Deck::MainCardInDeckCount) {
    context->EventSpecificBonusMaster = EventSpecificBonusMaster::GetCurrentBonusMaster();
  }
  _cardListView->Initialize(Player::Cards().All().Values(), context, context->EventSpecificBonusMaster);
}

void DeckCardSelectPresenter::Pick(const Ref<Card>& card) {
  _afterCard = card;
  _afterCardView->SetDataAsync(card, _beforeCard, false, _scoreBonuses.For(card ? card->Id : 0)).Forget();
}

Task<> DeckCardSelectPresenter::DecideAsync() {
  co_await DeckHelper::SaveAsync(_deckId, [this](Deck& deck) {
    // For a slot past the end, no pick leaves the deck as it is, though the save still goes on. A
    // pick grows the list first: with 3 ids and slot index 5, it becomes 6 long before index 5 is
    // written.
    if (!deck.CardIds.HasIndex(_slotIndex)) {
      if (!_afterCard) return;
      deck.CardIds.Resize(_slotIndex + 1);
    }
    deck.CardIds[_slotIndex] = _afterCard ? _afterCard->Id : 0;
  });
  co_await SceneManager::BackAsync();
}

}  // namespace Game
