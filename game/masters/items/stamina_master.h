#pragma once

#include "game/masters/master.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One resource that recovers with time.
struct StaminaMaster : MasterBase<StaminaCategory, StaminaMaster>, ITermMaster<StaminaMaster> {
  StaminaCategory Category{};
  NullableString Name;
  int MaxCount = 0;         ///< Time recovers it up to here.
  int MaxAllowCount = 0;    ///< Items and diamonds, up to here.
  int RecoverySeconds = 0;  ///< For each point.
  DateTime StartDate;
  DateTime EndDate;
  Shared::EventType EventType{};
  MASTER(StaminaMaster, (Category), Category, Name, MaxCount, MaxAllowCount, RecoverySeconds, StartDate, EndDate,
         EventType);
};

/// One price step of recovering a stamina with diamonds.
struct VoltageRecoverMaster : MasterBase<int, VoltageRecoverMaster> {
  int Id = 0;
  StaminaCategory Category{};
  int MinRecoveredCount = 0;  ///< The step holds from this recovery of the day on; the first is 1.
  int DiamondAmount = 0;
  int VoltageRecoverAmount = 0;
  MASTER(VoltageRecoverMaster, (Id), Id, Category, MinRecoveredCount, DiamondAmount, VoltageRecoverAmount);

  /// The step of the day's `count`th recovery.
  static Ref<VoltageRecoverMaster> GetByCount(StaminaCategory staminaCategory, int count);
  /// The regular price, which the day's first recoveries undercut.
  static int GetRecoverDiamondAmountMax(StaminaCategory staminaCategory);
  /// How many recoveries, this one included, remain before the next step.
  static int GetRemainingCount(StaminaCategory staminaCategory, int recoveryCountThisTime);
};

}  // namespace Game
