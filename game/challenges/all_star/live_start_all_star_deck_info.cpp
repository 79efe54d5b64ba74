/*
 * Holds an all-star deck in step with the server and derives its club items and parameters. A
 * change is first sent through the subclass's request; then OnCardChanged rebuilds the slots and
 * CalculateClubItem the figures that depend on them. The base class owns this flow, while the
 * tower and raid classes supply the service calls and bonus masters. ToRequest sends the slots as
 * they stand, which is an empty list until LoadDeckAsync has run.
 */
#include "game/challenges/all_star/live_start_all_star_deck_info.h"

#include "game/app/api_client.h"
#include "game/app/player_cards.h"
#include "game/app/settings/assist_option.h"
#include "game/live/mode_deck.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/challenges_all_star_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/reward_list_popup.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/tower_service.h"

namespace Game {

// Dropping the empty slots shifts the positions, so an index into this result is not a slot index.
Array<Ref<Card>> LiveStartAllStarDeckInfoBase::ValidCards() const {
  return _cards.Where([](const auto& card) { return card != nullptr; });
}

Array<int> LiveStartAllStarDeckInfoBase::CardIds() const {
  return _cards.Select([](const auto& card) { return card ? card->Id : 0; });
}

Task<> LiveStartAllStarDeckInfoBase::LoadDeckAsync() {
  const Array<int> stored = co_await RequestGetDeckContentAsync();
  // This asks whether the slots exist, not whether one is filled: after the first load there are
  // sixteen entries, even if all are null. A later load therefore ignores the fetched ids and only
  // recalculates.
  if (_cards.Any()) {
    CalculateClubItem();
  } else {
    OnCardChanged(stored.Any() ? stored : GetRecommendCardIds());
  }
}

Task<> LiveStartAllStarDeckInfoBase::SetRecommendAsync() {
  co_await RequestModifyDeckContentAsync(Array<int>::Empty());
  OnCardChanged(GetRecommendCardIds());
}

Task<> LiveStartAllStarDeckInfoBase::SetCardAsync(std::function<void(Array<int>&)> modifier) {
  // The modifier works on a copy, so the shown deck stays unchanged if the request fails.
  Array<int> cardIds = CardIds();
  modifier(cardIds);
  co_await RequestModifyDeckContentAsync(cardIds);
  OnCardChanged(cardIds);
}

Array<int> LiveStartAllStarDeckInfoBase::GetRecommendCardIds() const {
  const auto weightOf = [bonus = OtherBonusMaster()](const Ref<Card>& card) {
    const Array<int> parameters = card->GetParameters();
    auto percents = Array<int>::OfSize(parameters.Count());
    bonus->GetParameterBonusPercents(card->Master(), percents);
    // The weight is a hundred times the boosted sum, which avoids rounding: a parameter of 2000
    // with a 15 percent bonus adds 2000 * 115 = 230000. The event-specific bonus has no part in
    // it.
    int weight = 0;
    for (int i = 0; i < parameters.Count(); ++i) weight += parameters[i] * (percents[i] + 100);
    return weight;
  };
  const auto candidates = Player::Cards().All().Values().Where([this](const auto& card) { return Admits(card); });
  // With fewer than sixteen admitted cards the list is shorter, and OnCardChanged leaves the
  // remaining slots empty.
  return candidates.OrderByDescending(weightOf).Take(CardCount).Select([](const auto& card) { return card->Id; });
}

// Makes exactly CardCount slots whatever the list's length: with three ids, slots 3 to 15 look up
// id 0, and ids past the sixteenth are ignored.
void LiveStartAllStarDeckInfoBase::OnCardChanged(const Array<int>& cardIds) {
  _cards = Array<Ref<Card>>::Generate(CardCount,
                                      [&](int slot) { return Player::Cards().Find(cardIds.ElementAtOrDefault(slot)); });
  CalculateClubItem();
}

// Must follow each change of _cards, because ClubItems and Parameters return stored results.
void LiveStartAllStarDeckInfoBase::CalculateClubItem() {
  _parameters = FurnishModeDeck(ValidCards(), _clubItems, EventSpecificBonusMaster(), OtherBonusMaster());
}

Ref<TowerStartRequest> LiveStartTowerInfo::ToRequest(int chartId) const {
  const auto request = New<TowerStartRequest>();
  request->TowerId = Master->TowerPrimaryKey;
  request->Order = Master->Order;
  request->ChartId = chartId;
  request->CardIds = CardIds();
  request->AssistStatus = AssistOption::Current()->StatusCode();
  return request;
}

void LiveStartTowerInfo::ShowRewardPopup(int score) const {
  // A score equal to the target counts. Status dates from before the live, so a floor cleared just
  // now still gets its popup.
  if (score < Master->TargetScore || Status == TowerStageStatus::Cleared) return;
  const auto rewards = Master->Rewards().Select([](const auto& reward) { return reward->ToReward(); });
  RewardListPopup::ShowAsync(GameText::QuestRewardTitleFormat.Format(Master->StageName()), "", rewards).Forget();
}

Ref<IParameterBonusMaster> LiveStartTowerInfo::OtherBonusMaster() const { return Master->Tower(); }

Task<Array<int>> LiveStartTowerInfo::RequestGetDeckContentAsync() const {
  return ApiClient::Create<ITowerService>().GetDeckContentAsync(Master->TowerPrimaryKey);
}

Task<> LiveStartTowerInfo::RequestModifyDeckContentAsync(Array<int> cardIds) const {
  return ApiClient::Create<ITowerService>().ModifyDeckContentAsync(Master->TowerPrimaryKey, cardIds);
}

bool LiveStartTowerInfo::Admits(const Ref<Card>& card) const { return Master->Tower()->IsAvailable(card->Master()); }

Ref<RaidAllStarSoloLiveStartRequest> LiveStartRaidAllStarInfo::ToRequest(int chartId) const {
  const auto request = New<RaidAllStarSoloLiveStartRequest>();
  request->EventAggregationId = Master->AggregationPrimaryKey;
  request->ChartId = chartId;
  request->CardIds = CardIds();
  request->AssistStatus = AssistOption::Current()->StatusCode();
  return request;
}

Ref<EventSpecificBonusMaster> LiveStartRaidAllStarInfo::EventSpecificBonusMaster() const {
  // The qualifier is needed because inside the class the plain name means this method, which hides
  // the type.
  return Game::EventSpecificBonusMaster::GetCurrentBonusMaster();
}

Ref<IParameterBonusMaster> LiveStartRaidAllStarInfo::OtherBonusMaster() const { return Master; }

Task<Array<int>> LiveStartRaidAllStarInfo::RequestGetDeckContentAsync() const {
  // The deck is kept by event id, so bosses of one event share it, whereas the start request names
  // the boss's aggregation key.
  return ApiClient::Create<IEventRaidService>().GetRaidAllStarDeckContentAsync(Master->EventId);
}

Task<> LiveStartRaidAllStarInfo::RequestModifyDeckContentAsync(Array<int> cardIds) const {
  return ApiClient::Create<IEventRaidService>().ModifyRaidAllStarDeckContentAsync(Master->EventId, cardIds);
}

}  // namespace Game
