/*
 * Selects the prizes of one box by scanning the prize table, and tells whether a prize belongs to
 * a gacha's jackpot table.
 */
#include "game/masters/gacha/box_gacha_master.h"

#include <algorithm>

namespace Game {

Array<Ref<BoxGachaTableMaster>> BoxGachaMaster::GetStepRewardMasters(int step, int jackpotId) const {
  // Steps start at 1. With three tables, step 5 becomes min(5, 3) - 1 = 2, the last one.
  const int tableId = TableIds[std::min(step, TableIds.Count()) - 1];
  return BoxGachaTableMaster::Where(
      [&](const auto& prize) { return prize->TableId == tableId || prize->Id == jackpotId; });
}

Map<int, int> BoxGachaMaster::GetStepRewards(int step, int jackpotId) const {
  return GetStepRewardMasters(step, jackpotId)
      .ToMap([](const auto& prize) { return prize->Id; }, [](const auto& prize) { return prize->MaxCount; });
}

bool BoxGachaTableMaster::IsJackpot(int boxGachaId) const {
  const auto gacha = BoxGachaMaster::GetOrDefault(boxGachaId);
  return gacha && gacha->JackpotTableId == TableId;
}

}  // namespace Game
