#pragma once

#include "game/masters/master.h"
#include "shared/enums/common_enums.h"

namespace Game {

/// One of the server's tunable integers.
struct CommonValueMaster : MasterBase<CommonValueType, CommonValueMaster> {
  CommonValueType Id{};
  int Value = 0;
  MASTER(CommonValueMaster, (Id), Id, Value);
};

/// The server's value for a key. There are no defaults: a key without a row throws.
int GetValue(CommonValueType type);
/// The value as a factor: 250 with the divider 1000 is 1.25.
float ToRate(CommonValueType type, int divider);

}  // namespace Game
