/*
 * Builds the battle that a live is played as: the run's members become cards, the cards give the
 * deck's parameters, and the enemy's row decides whether a score wins. The enemy is kept as an id
 * and looked up when asked for, so its readers have to allow for a missing row.
 */
#include "game/events/growth/live_start_growth_info.h"

#include "game/live/mode_deck.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "shared/services/event_growth_service.h"

namespace Game {

LiveStartGrowthInfo::LiveStartGrowthInfo(int battleEnemyId, const Array<Ref<GrowthMember>>& members)
    : BattleEnemyId(battleEnemyId), _cards(members.Select([](const auto& member) { return member->ToCard(); })) {
  // Set in the body because Parameters is declared before _cards: in the initializer list it would
  // be worked out from cards that do not exist yet.
  Parameters = FurnishModeDeck(_cards, ClubItems);
}

Ref<LiveStartGrowthInfo> LiveStartGrowthInfo::CreateMock(int eventId) {
  constexpr int MockParameter = 12'000;
  // The enemy with the lowest Sequence among the event's rows; rows without an aggregation are
  // passed over.
  const auto enemy = GrowthBattleEnemyMaster::Where([&](const auto& row) {
                       return row->Aggregation() && row->Aggregation()->EventPrimaryKey == eventId;
                     }).OrderBy([](const auto& row) { return row->Sequence; }).FirstOrDefault();
  const auto offered = GrowthUnlockMaster::Where([&](const auto& row) { return row->EventsPrimaryKey.Contains(eventId); });
  const auto members = offered.Take(4).Select([](const Ref<GrowthUnlockMaster>& row) {
    const auto member = New<GrowthMember>();
    member->CardId = row->LockMemberPrimaryKey;
    member->Parameters = {MockParameter, MockParameter, MockParameter};
    member->SkillId = row->LockMember()->SkillParameterPrimaryKey;
    member->SkillLevel = 1;
    return member;
  });
  // Without an enemy the battle still starts, with id 0, and fewer than four offered members make
  // a smaller deck.
  return New<LiveStartGrowthInfo>(enemy ? enemy->Id : 0, members);
}

Ref<GrowthBattleEnemyMaster> LiveStartGrowthInfo::BattleEnemyMaster() const {
  return GrowthBattleEnemyMaster::GetOrDefault(BattleEnemyId);
}

// Reaching the condition is enough: with a ConditionValue of 500000, 499999 loses and 500000 wins.
// Without an enemy row the bar is 0, so a score of 0 clears.
bool LiveStartGrowthInfo::IsCleared(int liveScore) const {
  const auto enemy = BattleEnemyMaster();
  return liveScore >= (enemy ? enemy->ConditionValue : 0);
}

}  // namespace Game
