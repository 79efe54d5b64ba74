/*
 * Turns one enemy row into the battle's title, the deck's multipliers and the texture paths that
 * the header's async loaders fetch. The last-enemy test also scans the whole table, and the cut-in
 * background goes through the aggregation to its event for the number in its path.
 */
#include "game/masters/events/growth_enemy_master.h"

#include "engine/core/format.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

std::string GrowthBattleEnemyMaster::GetBattleName() const {
  return EnemyType == GrowthEnemyType::Collabo ? GameText::EventGrowthCollaboBattle
                                               : GameText::EventGrowthNormalBattle;
}

bool GrowthBattleEnemyMaster::IsLastSequence() const {
  const int eventId = Aggregation()->EventPrimaryKey;
  // Ties do not count as later, so enemies of one event that share the highest Sequence are all
  // last.
  return !Any([&](const auto& enemy) {
    return enemy->Sequence > Sequence && enemy->Aggregation()->EventPrimaryKey == eventId;
  });
}

// The buff test comes first and includes its threshold; the debuff also applies at exactly its
// own. Values are added, so a lowering debuff is stored as a negative. With thresholds 100 and 50
// and values 20 and -10, totals of 100, 75 and 50 give 1.2, 1.0 and 0.9.
float GrowthBattleEnemyMaster::GetMultiplier(int parameterIndex, int deckTotal) const {
  if (deckTotal >= BuffThreshold[parameterIndex]) return 1.0f + static_cast<float>(BuffValue[parameterIndex]) * 0.01f;
  if (deckTotal > DebuffThreshold[parameterIndex]) return 1.0f;
  return 1.0f + static_cast<float>(DebuffValue[parameterIndex]) * 0.01f;
}

std::string GrowthBattleEnemyMaster::GetEnemyTexturePath(int randomId, EnemyClearStatus clearStatus) const {
  if (randomId == 0) return Format("ondemand/event/growth_enemy/growth_enemy_{0}_{1}.png", Id, ToInt(clearStatus));
  return Format("ondemand/event/growth_enemy/growth_enemy_normal_random_{0}_{1}.png", randomId, ToInt(clearStatus));
}

std::string GrowthBattleEnemyMaster::GetEnemyNameTexturePath() const {
  if (EnemyType != GrowthEnemyType::Collabo) return "ondemand/event/growth_enemy/growth_result_enemyname_normal.png";
  return Format("ondemand/event/growth_enemy/growth_result_enemyname_{0}.png", Id);
}

std::string GrowthBattleEnemyMaster::GetEnemyCutinTexturePath() const {
  return Format("ondemand/event/growth_enemy/LiveStartEnemy{0:000}.png", Id);
}

std::string GrowthBattleEnemyMaster::GetEnemyCutinBackgroundPath() const {
  return Format("ondemand/event/growth_enemy/growth_enemy_live_start_bg_{0}.png", Aggregation()->Event()->Id);
}

}  // namespace Game
