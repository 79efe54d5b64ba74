/*
 * Works out stamina from the value and time of its last change, so recovery needs no running
 * timer. Limits and recovery speed come from the stamina master by category, and the current value
 * and the time until full both measure elapsed time through one helper.
 */
#include "shared/logic/stamina_manager.h"

#include "game/masters/items/stamina_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Shared {

using namespace Game;

namespace {

// A clock set back before the last change has not taken back what had recovered by then: no time has passed.
TimeSpan ElapsedSince(const Ref<Stamina>& stamina, DateTime now) {
  return std::max(TimeSpan::Zero(), now - stamina->LastModifiedDateTime);
}

}  // namespace

std::string StaminaManager::GetStaminaName(StaminaCategory category) { return StaminaMaster::Get(category)->Name; }

int StaminaManager::GetStaminaMaxAllowCount(StaminaCategory category) {
  return StaminaMaster::Get(category)->MaxAllowCount;
}

int StaminaManager::MaxCount(StaminaCategory category) { return StaminaMaster::Get(category)->MaxCount; }

int StaminaManager::RecoverySeconds(StaminaCategory category) { return StaminaMaster::Get(category)->RecoverySeconds; }

Array<Ref<StockMaster>> StaminaManager::GetRecoveryItemMasters(StaminaCategory category) {
  return StockMaster::Where(
      [&](const Ref<StockMaster>& stock) { return stock->Category == GetRecoveryCategory(category); });
}

std::string StaminaManager::GetRecoverStaminaConfirm(StaminaCategory category) {
  switch (category) {
    case StaminaCategory::Voltage:
      return GameText::MethodSelectToRecoverVoltageConfirm.Format(GetStaminaName(category));
    case StaminaCategory::RavePoint:
      return GameText::MethodSelectToRecoverRpConfirm.Format(GetStaminaName(category));
    default: return "";
  }
}

int StaminaManager::GetCurrentValue(StaminaCategory category, Ref<Stamina> stamina, DateTime now) {
  if (!stamina) return 0;
  const int maxCount = MaxCount(category);
  // A value above the maximum is kept as it is, so 12 of 10 stays 12. Without this early return
  // the cap below would cut it to 10.
  if (stamina->LastModifiedValue >= maxCount) return stamina->LastModifiedValue;
  // Zero seconds means immediate recovery, and leaving here also avoids dividing by zero.
  if (RecoverySeconds(category) == 0) return maxCount;
  const double elapsed = ElapsedSince(stamina, now).TotalSeconds();
  // A started point counts only once complete: 3 points plus 250 seconds at 100 seconds each is
  // 5.5, which returns 5.
  const float value = stamina->LastModifiedValue + static_cast<float>(elapsed / RecoverySeconds(category));
  return value >= maxCount ? maxCount : static_cast<int>(std::max(value, 0.0f));
}

TimeSpan StaminaManager::GetMaxRecoveryTime(StaminaCategory category, Ref<Stamina> stamina, DateTime now) {
  if (!stamina) return TimeSpan::Zero();
  const double missing = MaxCount(category) - stamina->LastModifiedValue;
  const TimeSpan needed = TimeSpan::FromSeconds(RecoverySeconds(category) * missing);
  // With 5 points missing at 100 seconds each and 250 seconds gone, 250 remain. Stamina at or
  // above the maximum gives zero or less, which is raised to zero.
  return std::max(TimeSpan::Zero(), needed - ElapsedSince(stamina, now));
}

}  // namespace Shared
