#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/master.h"
#include "shared/enums/growth_enums.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One enemy on a growth board. Thresholds and values (percent) come one for each deck parameter.
struct GrowthBattleEnemyMaster : MasterBase<int, GrowthBattleEnemyMaster> {
  int Id = 0;
  int ConditionValue = 0;  ///< The score that beats it.
  Array<int> EnemyCharacterIds;
  int Sequence = 0;  ///< Its place among the event's enemies.
  Array<int> DebuffThreshold;
  Array<int> DebuffValue;
  Array<int> BuffThreshold;
  Array<int> BuffValue;
  NullableString EnemyName;
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  float ImagePositionY = 0.0f;
  GrowthEnemyType EnemyType{};
  float MapSDScale = 0.0f;
  MASTER(GrowthBattleEnemyMaster, (Id), Id, ConditionValue, EnemyCharacterIds, Sequence, DebuffThreshold, DebuffValue,
         BuffThreshold, BuffValue, EnemyName, AggregationPrimaryKey, ImagePositionY, EnemyType, MapSDScale);

  enum class EnemyClearStatus { BeforeClear = 0, Clear = 1, Lose = 2 };

  std::string GetBattleName() const;
  bool IsLastSequence() const;
  /// The factor that a deck's total of one parameter earns. The three scale skill length, combo and accuracy.
  float GetMultiplier(int parameterIndex, int deckTotal) const;

  /// A `randomId` other than 0 picks one of the common looks.
  std::string GetEnemyTexturePath(int randomId, EnemyClearStatus clearStatus) const;
  TextureTask GetEnemyTextureAsync(int randomId, EnemyClearStatus clearStatus) const {
    return LoadMasterTexture(GetEnemyTexturePath(randomId, clearStatus));
  }
  std::string GetEnemyNameTexturePath() const;
  TextureTask GetEnemyNameTextureAsync() const { return LoadMasterTexture(GetEnemyNameTexturePath()); }
  std::string GetEnemyCutinTexturePath() const;
  TextureTask GetEnemyCutinTextureAsync() const { return LoadMasterTexture(GetEnemyCutinTexturePath()); }
  std::string GetEnemyCutinBackgroundPath() const;
  TextureTask GetEnemyCutinBackgroundTextureAsync() const { return LoadMasterTexture(GetEnemyCutinBackgroundPath()); }
};

/// One reward for beating an enemy.
struct GrowthBattleEnemyRewardMaster : MasterBase<int, GrowthBattleEnemyRewardMaster>,
                                       IRewardMaster<GrowthBattleEnemyRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(GrowthBattleEnemyMaster, Enemy);
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(GrowthBattleEnemyRewardMaster, (Id), Id, EnemyPrimaryKey, Category, RewardId, Amount);
};

}  // namespace Game
