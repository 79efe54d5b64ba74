/*
 * Answers what recovering a stamina with diamonds costs, from the price steps of its category.
 */
#include "game/masters/items/stamina_master.h"

namespace Game {

namespace {

Array<Ref<VoltageRecoverMaster>> StepsOf(StaminaCategory category) {
  return VoltageRecoverMaster::Where([&](const auto& step) { return step->Category == category; });
}

}  // namespace

Ref<VoltageRecoverMaster> VoltageRecoverMaster::GetByCount(StaminaCategory staminaCategory, int count) {
  // With steps from 1 and 4, the third recovery gets the first step and the fourth the second.
  // Rows must ascend within a category.
  return StepsOf(staminaCategory).Last([&](const auto& step) { return step->MinRecoveredCount <= count; });
}

int VoltageRecoverMaster::GetRecoverDiamondAmountMax(StaminaCategory staminaCategory) {
  return StepsOf(staminaCategory).Max([](const auto& step) { return step->DiamondAmount; });
}

int VoltageRecoverMaster::GetRemainingCount(StaminaCategory staminaCategory, int recoveryCountThisTime) {
  // Steps already reached give 0 or less and drop out. With a step at 4 and this recovery the
  // second, 2 remain: the second and the third.
  return StepsOf(staminaCategory)
      .Select([&](const auto& step) { return step->MinRecoveredCount - recoveryCountThisTime; })
      .Where([](int distance) { return distance > 0; })
      .Min();
}

}  // namespace Game
