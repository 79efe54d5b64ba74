/*
 * Lets the player choose the card for one slot of an all-star deck. The tower and raid scenes set
 * their title and hand their deck to the base, which gives the slot screen the present card, the
 * usable cards and the rule for what can be selected. The pick comes back through KeepAsync, which
 * writes it to the deck.
 */
#include "game/challenges/all_star/all_star_unit_deck_card_select_base.h"

#include "game/app/player_cards.h"
#include "game/cards/list/card_list_view.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

REGISTER(AllStarUnitDeckCardSelectBase);
REGISTER(TowerDeckCardSelectPresenter);
REGISTER(RaidAllStarDeckCardSelectPresenter);

Task<> AllStarUnitDeckCardSelectBase::InitializeAsync(Ref<LiveStartAllStarDeckInfoBase> deck, int slotIndex) {
  _deck = deck;
  _slotIndex = slotIndex;
  const auto before = deck->Cards().ElementAtOrDefault(slotIndex);
  const auto context = New<CardListContext>();
  // The slot's present card is left out of the others, so it can be picked again. The others are
  // worked out once, here, and kept by the rule.
  context->IsSelectable = [others = deck->ValidCards().Where([&](const auto& card) { return card != before; })](
                              const Ref<Card>& card) { return !others.Contains(card); };
  return InitializeSlotAsync(before, GetUsableCards(), context);
}

Task<> AllStarUnitDeckCardSelectBase::KeepAsync(Ref<Card> picked) {
  // No pick is stored as the id 0, which empties the slot.
  return _deck->SetCardAsync(
      [slot = _slotIndex, id = picked ? picked->Id : 0](Array<int>& cardIds) { cardIds[slot] = id; });
}

Task<> TowerDeckCardSelectPresenter::InitializeAsync(Ref<LiveStartTowerInfo> towerInfo, int slotIndex) {
  // Must be set before the base runs, which calls GetUsableCards, and that reads the tower from
  // here.
  _towerInfo = towerInfo;
  SetTitle(GameText::Tower, GameText::MemberChangeSelect);
  return Base::InitializeAsync(towerInfo, slotIndex);
}

Array<Ref<Card>> TowerDeckCardSelectPresenter::GetUsableCards() const {
  const auto tower = _towerInfo->Master->Tower();
  return Player::Cards().All().Values().Where([&](const auto& card) { return tower->IsAvailable(card->Master()); });
}

Task<> RaidAllStarDeckCardSelectPresenter::InitializeAsync(Ref<LiveStartRaidAllStarInfo> raidInfo, int slotIndex) {
  SetTitle(std::string(raidInfo->Master->Name), GameText::MemberChangeSelect);
  return Base::InitializeAsync(raidInfo, slotIndex);
}

Array<Ref<Card>> RaidAllStarDeckCardSelectPresenter::GetUsableCards() const { return Player::Cards().All().Values(); }

}  // namespace Game
