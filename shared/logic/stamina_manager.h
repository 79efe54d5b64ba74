#pragma once

#include <string>
#include <utility>

#include "shared/fwd.h"
#include "shared/objects/stamina.h"

namespace Shared {

/// How voltage and rave points recover, with time and with items.
class StaminaManager {
 public:
  static std::string GetStaminaName(StaminaCategory category);
  /// The most that items can raise it to.
  static int GetStaminaMaxAllowCount(StaminaCategory category);
  /// The most that time restores.
  static int MaxCount(StaminaCategory category);
  static int RecoverySeconds(StaminaCategory category);
  static Array<Ref<Game::StockMaster>> GetRecoveryItemMasters(StaminaCategory category);
  static std::string GetRecoverStaminaConfirm(StaminaCategory category);

  /// Without a `stamina`, both are zero.
  static int GetCurrentValue(StaminaCategory category, Ref<Stamina> stamina, DateTime now);
  static TimeSpan GetMaxRecoveryTime(StaminaCategory category, Ref<Stamina> stamina, DateTime now);

  // These read the signed-in player and the game clock.

  static int GetCurrentValue(StaminaCategory category);
  static TimeSpan GetMaxRecoveryTime(StaminaCategory category);
  /// Stock id and amount, including those that are used up.
  static Array<std::pair<int, int>> GetRecoveryItems(StaminaCategory category);

 private:
  static StockCategory GetRecoveryCategory(StaminaCategory category) {
    return category == StaminaCategory::RavePoint ? StockCategory::RavePointRecovery : StockCategory::VoltageRecovery;
  }
};

}  // namespace Shared
