#pragma once

#include "engine/core/date_time.h"
#include "shared/prelude.h"

namespace Shared {

/// The midnight that begins the latest `startOfWeek` on or before `dateTime`.
DateTime StartOfWeek(DateTime dateTime, DayOfWeek startOfWeek);
/// The same day at another time.
DateTime ModifyTime(DateTime dateTime, int hour, int minute, int second);
/// Whether it is night: from 0:00:00 to 5:59:59.
bool IsMidnight(DateTime dateTime);
/// Cuts down to a multiple of `timeSpan`; a span of zero changes nothing.
DateTime Truncate(DateTime dateTime, TimeSpan timeSpan);
/// Rounds to a multiple of `timeSpan`, halves upward.
DateTime Round(DateTime dateTime, TimeSpan timeSpan);
/// Rounds the milliseconds away.
DateTime RoundMillisecond(DateTime dateTime);

}  // namespace Shared
