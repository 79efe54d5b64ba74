#include "game/challenges/all_star/all_star_unit_deck_card_select_base.h"

#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/list/card_icon_and_parameters_view.h"
#include "game/cards/list/card_list_view.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(AllStarUnitDeckCardSelectBase, _beforeCardView, _afterCardView, _listView, _decideButton);
REGISTER(TowerDeckCardSelectPresenter);
REGISTER(RaidAllStarDeckCardSelectPresenter);

Task<> AllStarUnitDeckCardSelectBase::InitializeAsync(Ref<LiveStartAllStarDeckInfoBase> deck, int slotIndex) {
  _deck = deck;
  _slotIndex = slotIndex;
  _beforeCard = deck->Cards().ElementAtOrDefault(slotIndex);
  Pick(nullptr);

  const auto context = New<CardListContext>();
  context->IsSelectable = [others = deck->ValidCards().Where([this](const auto& card) { return card != _beforeCard; })](
                              const Ref<Card>& card) { return !others.Contains(card); };
  _listView->Initialize(GetUsableCards(), context);
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) { Pick(card); });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });
  return _beforeCardView->SetDataAsync(_beforeCard);
}

void AllStarUnitDeckCardSelectBase::Pick(const Ref<Card>& card) {
  _afterCard = card;
  _afterCardView->SetDataAsync(card, _beforeCard).Forget();
}

Task<> AllStarUnitDeckCardSelectBase::DecideAsync() {
  if (_afterCard != _beforeCard) {
    co_await _deck->SetCardAsync(
        [slot = _slotIndex, id = _afterCard ? _afterCard->Id : 0](Array<int>& cardIds) { cardIds[slot] = id; });
  }
  co_await SceneManager::BackAsync();
}

Task<> TowerDeckCardSelectPresenter::InitializeAsync(Ref<LiveStartTowerInfo> towerInfo, int slotIndex) {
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
