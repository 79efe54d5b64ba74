/*
 * Changes the cards of the rave deck and shows what may go into it: the card choice for one slot,
 * a preview of a recommended deck, and the cards that raise a recording's score. The deck is one
 * flat list of card ids, four to a unit, with 0 for an empty slot. The card choice works out which
 * cards may be picked and later writes the pick into its slot through RaveDeckHelper. The two
 * popups save nothing: one returns the player's answer to its caller, the other only displays.
 */
#include "game/events/rave/deck/rave_deck_card_select.h"

#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/list/card_icon_and_parameters_view.h"
#include "game/cards/list/card_list_cell.h"
#include "game/cards/list/card_list_view.h"
#include "game/events/rave/deck/event_rave_deck_select.h"
#include "game/masters/text/events_rave_texts.h"
#include "pumice/popup/elements.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/events_texts.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaveDeckCardSelectPresenter);
REGISTER(EventRaveRecommendDeckConfirmPopup, _deckViews);
REGISTER(EventRaveRecordingBonusCheckPopupPanelCellView, _iconBase);
REGISTER(EventRaveRecordingBonusCheckPopupPanelView, _iconBase, _scoreText);
REGISTER(EventRaveRecordingBonusCheckPopup, _panelBase);

Task<> RaveDeckCardSelectPresenter::InitializeAsync(int index) {
  _index = index;
  SetTitle(GameText::Unit, GameText::MemberChangeSelect);
  const auto cards = Player::Cards();
  // Empty slots stay in the list as null, so that a position here is still the slot's number.
  const auto deck = RaveDeckHelper::CardIds().Select([&](int id) { return id == 0 ? Ref<Card>() : cards.Find(id); });
  const auto before = deck.ElementAtOrDefault(index);

  // The members of the slot's unit and the cards of the whole deck are taken, but for the slot's own.
  const auto others = [&](const Array<Ref<Card>>& slots) {
    return slots.Where([&](const Ref<Card>& card) { return card && card != before; });
  };
  const Array<int> unitCharacters = others(RaveDeckHelper::GetDeckCardFromCardIndex(index)).Select(&Card::CharacterId);
  const Array<int> deckCards = others(deck).Select([](const Ref<Card>& card) { return card->Id; });
  const auto context = New<CardListContext>();
  // A character may stand only once in a unit but may return in another unit with a different
  // card; a card may stand only once in the whole deck. The lists are captured by value, since the
  // context is used after this method has returned.
  context->IsSelectable = [unitCharacters, deckCards](const Ref<Card>& card) {
    return !unitCharacters.Contains(card->CharacterId()) && !deckCards.Contains(card->Id);
  };
  context->EventSpecificBonusMaster = EventSpecificBonusMaster::GetCurrentBonusMaster();
  return InitializeSlotAsync(before, cards.All().Values(), context, context->EventSpecificBonusMaster);
}

// No card picked means that the slot is emptied, stored as 0.
Task<> RaveDeckCardSelectPresenter::KeepAsync(Ref<Card> picked) {
  const int index = _index;
  const int id = picked ? picked->Id : 0;
  return RaveDeckHelper::SaveMemberAsync([index, id](RaveMemberDeck& deck) {
    Array<int>& ids = deck.CardIds;
    // The stored list may be too short for the slot. Emptying such a slot changes nothing; filling
    // it first pads the list with 0 to full length, so that slot 5 of an empty list becomes the
    // sixth of 16 entries.
    if (!ids.HasIndex(index)) {
      if (id == 0) return;
      while (ids.Count() < EventRaveData::TotalDeckCount) ids.Add(0);
    }
    ids[index] = id;
  });
}

Task<bool> EventRaveRecommendDeckConfirmPopup::ShowAsync(Array<int> cardIds) {
  SetTitle("おすすめ編成");
  const auto cards = Player::Cards();
  for (int deck = 0; deck < _deckViews.Count(); ++deck) {
    _deckViews[deck]->Initialize(deck);
    _deckViews[deck]->HideJacket();
    // Unit 2 takes the ids at 8 to 11. The cards are passed in because the view would otherwise
    // show the stored deck, not the proposed one.
    _deckViews[deck]->ShowDeck(cardIds.Skip(deck * 4).Take(4).Select(
        [&](int id) { return id == 0 ? Ref<Card>() : cards.Find(id); }));
  }
  const auto no = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto yes = co_await AddCloseButtonAsync("編成する", /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  // WhenAny gives the position of the button tapped first, so the order of the two counts: 1 is
  // the confirming one.
  co_return co_await WhenAny(no->OnClick().FirstAsync(), yes->OnClick().FirstAsync()) == 1;
}

std::string PercentText(int hundredths) {
  // In its shortest form: 500 is 5, 250 is 2.5 and 125 is 1.25.
  std::string text = Format("{0}.{1:D2}", hundredths / 100, std::abs(hundredths % 100));
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

Task<> EventRaveRecordingBonusCheckPopupPanelCellView::SetDataAsync(Ref<Card> card, CardIconSettings settings) {
  return _iconBase->SetDataAsync(card, settings);
}

void EventRaveRecordingBonusCheckPopupPanelView::SetData(int score, const Array<Ref<Card>>& cards) {
  // The icon in the layout serves only as a pattern: it is hidden, and each copy is switched on by
  // itself.
  _iconBase->GetGameObject()->SetActive(false);
  const CardIconSettings settings{.ShowParameter = false};
  for (const auto& card : cards) {
    const auto cell = InstantiateBeside(_iconBase);
    cell->GetGameObject()->SetActive(true);
    cell->SetDataAsync(card, settings).Forget();
  }
  _scoreText->SetText(GameText::RecordingBonusCheckPopupText.Format(PercentText(score)));
}

// Gathers the cards by bonus value, in the order of the rows within a group. A row without a bonus
// master counts as 0.
Array<std::pair<int, Array<int>>> EventRaveRecordingBonusCheckPopup::Groups(
    const Array<Ref<EventRaveRecordingBonusCardMaster>>& masters) {
  Array<std::pair<int, Array<int>>> groups;
  for (const auto& row : masters) {
    const auto bonus = row->BonusMaster();
    const int value = bonus ? bonus->EffectValue : 0;
    // Looked up afresh for each row, because adding a group may move the others in memory and
    // leave an older pointer dangling.
    std::pair<int, Array<int>>* group = nullptr;
    for (auto& each : groups)
      if (each.first == value) group = &each;
    if (group) {
      group->second.Add(row->CardPrimaryKey);
    } else {
      groups.Add({value, {row->CardPrimaryKey}});
    }
  }
  // Each value stands once, so the largest first is the whole order.
  return groups.OrderByDescending([](const auto& group) { return group.first; });
}

Task<> EventRaveRecordingBonusCheckPopup::ShowAsync(Array<Ref<EventRaveRecordingBonusCardMaster>> masters) {
  SetTitle(GameText::RecordingLiveBonusMemberText);
  co_await AddCloseButtonAsync();
  _panelBase->GetGameObject()->SetActive(false);
  for (const auto& [value, cardIds] : Groups(masters)) {
    const auto panel = InstantiateBeside(_panelBase);
    panel->GetGameObject()->SetActive(true);
    // Built from the master's ids and not taken from the player's cards, so the list does not
    // depend on what the player owns.
    panel->SetData(value, cardIds.Select([](int id) {
      return Card::CreatePerfectCard(id, /*isMaxStackCount=*/false, CardIllustType::MaxLimitBreak);
    }));
  }
  // Shown only once all panels are in place.
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
