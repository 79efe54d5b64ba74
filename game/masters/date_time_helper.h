#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "game/prelude.h"
#include "shared/enums/common_enums.h"

namespace Game {

/// The game's clock, which runs with the device's but reads what the server's does, and the wording of times.
class DateTimeHelper {
 public:
  static DateTime Now();
  /// Makes `Now` read `serverTime` at this moment.
  static void SetServerTime(DateTime serverTime);

  static DateTime Min(DateTime first, DateTime second) { return first < second ? first : second; }
  static DateTime Max(DateTime first, DateTime second) { return first > second ? first : second; }

  static std::string ToStringJP(DateTime time, std::string_view format) { return time.ToString(format); }
  /// Now, moved back so that the date changes when the game's day does.
  static std::string GetNowStringJP(std::string_view format);

  /// Whether an end is near enough to count down to.
  static bool NeedsRemainString(TimeSpan remain);
  static bool NeedsRemainString(DateTime endTime) { return NeedsRemainString(endTime - Now()); }
  static std::string GetRemainString(DateTime endTime);
  static std::string GetLastLoginString(DateTime time);
  static std::string GetResetItemDetailString(DateSelectCategory category, int value);

  /// Reports the time left twice a second, and zero at the end. Cancelling ends it quietly.
  static Task<> SetTimerAsync(DateTime endTime, std::function<void(TimeSpan)> onUpdate, CancellationToken token = {});
};

}  // namespace Game
