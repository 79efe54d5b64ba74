#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// What a character rank grants.
struct RankReward {
  int Rank = 0;
  Ref<Shared::Reward> Reward;
};

/// One reward for reaching a character rank.
struct CharacterRankRewardMaster : MasterBase<int, CharacterRankRewardMaster>,
                                   ITermMaster<CharacterRankRewardMaster>,
                                   IRewardMaster<CharacterRankRewardMaster> {
  int Id = 0;
  int CharacterId = 0;  ///< 0 for every character.
  int CharacterRank = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(CharacterRankRewardMaster, (Id), Id, CharacterId, CharacterRank, Category, RewardId, Amount, StartDate,
         EndDate);

  using MasterBase::GetList;
  /// Every reward and story unlock of a character, by rank.
  static Array<RankReward> GetList(const Array<int>& idHistories);
  /// What the player has earned since the character stood at `rankBefore`.
  static Array<Ref<Reward>> GetRankUpRewards(const Array<int>& idHistories, int rankBefore);
};

}  // namespace Game
