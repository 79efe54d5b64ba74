#pragma once

#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "game/prelude.h"
#include "shared/services/user_service.h"

namespace Game {

/// Mileage is a monthly rank: the diamonds spent in one month decide the login bonus of the next.
class MileageHelper {
 public:
  /// A refusal is shown, and then fails the task.
  static Task<Ref<MileageStatus>> GetMileageStatusAsync();
  /// When ranks change next: at the start of the first game day of the coming month.
  static DateTime GetUpdateDay();
};

}  // namespace Game
