#include "game/events/growth/live_start_growth_info.h"

#include "game/live/mode_deck.h"
#include "game/masters/events/growth_enemy_master.h"
#include "shared/services/event_growth_service.h"

namespace Game {

LiveStartGrowthInfo::LiveStartGrowthInfo(int battleEnemyId, const Array<Ref<GrowthMember>>& members)
    : BattleEnemyId(battleEnemyId), _cards(members.Select([](const auto& member) { return member->ToCard(); })) {
  Parameters = FurnishModeDeck(_cards, ClubItems);
}

Ref<GrowthBattleEnemyMaster> LiveStartGrowthInfo::BattleEnemyMaster() const {
  return GrowthBattleEnemyMaster::GetOrDefault(BattleEnemyId);
}

bool LiveStartGrowthInfo::IsCleared(int liveScore) const {
  const auto enemy = BattleEnemyMaster();
  return liveScore >= (enemy ? enemy->ConditionValue : 0);
}

}  // namespace Game
