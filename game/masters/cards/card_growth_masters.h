#pragma once

#include "game/masters/cards/rarity_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One stock that a limit break consumes.
struct LimitBreakItemMaster : MasterBase<int, LimitBreakItemMaster> {
  int Id = 0;
  MASTER_REFERENCE(RarityMaster, Rarity);
  MASTER_REFERENCE(AttributeMaster, Attribute);
  int LimitBreakCount = 0;  ///< The count that the break reaches.
  MASTER_REFERENCE(StockMaster, Stock);
  int Amount = 0;
  MASTER(LimitBreakItemMaster, (Id), Id, RarityPrimaryKey, AttributePrimaryKey, LimitBreakCount, StockPrimaryKey,
         Amount);
};

/// One stock that stacking a card consumes. A selector of 0 matches any card.
struct CardStackItemMaster : MasterBase<int, CardStackItemMaster> {
  int Id = 0;
  int StackCount = 0;
  int AttributeId = 0;
  int CharacterId = 0;
  int RarityId = 0;
  MASTER_REFERENCE(StockMaster, Stock);
  int Amount = 0;
  MASTER(CardStackItemMaster, (Id), Id, StackCount, AttributeId, CharacterId, RarityId, StockPrimaryKey, Amount);
};

/// One affection step of a group of cards. A selector of 0 matches any card.
struct CardAffectionRewardMaster : MasterBase<int, CardAffectionRewardMaster>,
                                   IRewardMaster<CardAffectionRewardMaster> {
  int Id = 0;
  int AttributeId = 0;
  int CharacterId = 0;
  int RarityId = 0;
  /// The total that reaches the step; on a card's last step, the cost of each further level.
  int Affection = 0;
  bool IsNoEpisodeOnly = false;  ///< Only for cards without a story.
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(CardAffectionRewardMaster, (Id), Id, AttributeId, CharacterId, RarityId, Affection, IsNoEpisodeOnly, Category,
         RewardId, Amount);

  /// The reward as that card is given it: an episode reward is the card's own episode.
  Ref<Reward> ToRewardOf(int cardId) const;
};

/// What reaching one affection level grants.
struct AffectionLevelUpReward {
  bool IsLoop = false;  ///< The repeating last step.
  Ref<CardAffectionRewardMaster> Reward;
};

// These take a card's steps as `CardMaster::GetAffectionRewardMasters` gives them; there must be two or more.
int GetLevelFromAffection(const Array<Ref<CardAffectionRewardMaster>>& steps, int affection);
int GetAffectionFromLevel(const Array<Ref<CardAffectionRewardMaster>>& steps, int level);
Array<AffectionLevelUpReward> GetLevelUpRewards(const Array<Ref<CardAffectionRewardMaster>>& steps, int levelBefore,
                                                int levelAfter);

}  // namespace Game
