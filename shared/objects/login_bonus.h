#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// How far a login bonus has come.
struct LoginBonus : RefCounted {
  int TodaySequence = 0;   // 0 while locked.
  int BeforeSequence = 0;  // The step before today's visit.
  RECORD(LoginBonus, TodaySequence, BeforeSequence);

  bool IsNotGetYet() const { return TodaySequence != BeforeSequence; }
  bool IsLock() const { return TodaySequence == 0; }
  bool IsGetNow() const { return IsNotGetYet() && !IsLock(); }
};

}  // namespace Shared
