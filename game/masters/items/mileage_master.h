#pragma once

#include "game/masters/master.h"
#include "shared/enums/user_enums.h"

namespace Game {

/// One rank reached by spending diamonds. Rows stand in ascending order.
struct MileageMaster : MasterBase<MileageRank, MileageMaster> {
  MileageRank Rank{};
  int NeedMilePoint = 0;
  MASTER(MileageMaster, (Rank), Rank, NeedMilePoint);

  using MasterBase::Get;
  /// The rank that the points reach; the lowest for fewer, and empty only without ranks.
  static Ref<MileageMaster> Get(int points);
};

/// The login bonus that a rank brings; Normal has none.
std::optional<LoginBonusType> ToLoginBonusType(MileageRank rank);
/// The rank whose login bonus that is; Normal for any other bonus.
MileageRank ToMileageRank(LoginBonusType type);

}  // namespace Game
