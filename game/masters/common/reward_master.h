#pragma once

#include "game/masters/master.h"
#include "shared/enums/item_enums.h"
#include "shared/objects/reward.h"

namespace Game {

/// For rows that describe a reward by `Category`, `RewardId` and `Amount`.
template <class Row>
class IRewardMaster {
 public:
  Ref<Reward> ToReward() const {
    const auto& row = static_cast<const Row&>(*this);
    return Reward::Create(row.Category, row.RewardId, row.Amount);
  }
};

/// An amount of one stock that something costs.
struct RequiredStock {
  int StockId = 0;
  int Amount = 0;

  bool operator==(const RequiredStock&) const = default;
};

/// One reward that other tables hand out.
struct RewardMaster : MasterBase<int, RewardMaster>, IRewardMaster<RewardMaster> {
  int Id = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(RewardMaster, (Id), Id, Category, RewardId, Amount);
};

}  // namespace Game
