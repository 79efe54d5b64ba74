/*
 * Adds percentage bonuses to parameters and picks a bonus by position.
 */
#include "game/masters/cards/parameter_bonus_master.h"

#include <algorithm>

namespace Game {

void ParameterBonusMaster::AddBonus(Array<int>& result) const {
  if (TargetId >= 1) {
    // Targets count from 1; 0 means every parameter.
    result[TargetId - 1] += Value;
  } else {
    for (int& percent : result) percent += Value;
  }
}

Ref<ParameterBonusMaster> GetBonusByPosition(const Array<Ref<ParameterBonusMaster>>& bonuses, int index) {
  // Positions past the end share the last bonus, so the list must not be empty.
  return bonuses[std::min(index, bonuses.Count() - 1)];
}

}  // namespace Game
