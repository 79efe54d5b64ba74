/*
 * Finds the mileage rank for a number of points and converts between ranks and their login
 * bonuses.
 */
#include "game/masters/items/mileage_master.h"

namespace Game {

Ref<MileageMaster> MileageMaster::Get(int points) {
  // With ranks at 0, 100 and 500, 250 points give the one at 100; this needs the ascending order
  // of the rows.
  const auto reached = LastOrDefault([&](const auto& row) { return row->NeedMilePoint <= points; });
  // Points below every rank, as only a damaged answer gives, count as the lowest.
  return reached ? reached : GetList().FirstOrDefault();
}

std::optional<LoginBonusType> ToLoginBonusType(MileageRank rank) {
  switch (rank) {
    case MileageRank::Bronze: return LoginBonusType::VipBronze;
    case MileageRank::Silver: return LoginBonusType::VipSilver;
    case MileageRank::Gold: return LoginBonusType::VipGold;
    case MileageRank::Platinum: return LoginBonusType::VipPlatinum;
    default: return std::nullopt;
  }
}

MileageRank ToMileageRank(LoginBonusType type) {
  // Searches through `ToLoginBonusType`, so the pairs are kept in one place and both directions
  // agree.
  return EnumValues<MileageRank>().FirstOrDefault([&](MileageRank rank) { return ToLoginBonusType(rank) == type; });
}

}  // namespace Game
