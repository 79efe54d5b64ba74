/*
 * Computes new points in time from a given one, by calendar fields for days and hours and by ticks
 * for spans.
 */
#include "shared/extensions/date_time_extensions.h"

#include "engine/core/enum.h"
#include "shared/consts/consts.h"

namespace Shared {

DateTime StartOfWeek(DateTime dateTime, DayOfWeek startOfWeek) {
  // Adding 7 keeps the remainder from going negative: day 0 with a start of 1 gives (0 - 1 + 7) %
  // 7 = 6 days back.
  const int daysSince = (ToInt(dateTime.DayOfWeek()) - ToInt(startOfWeek) + 7) % 7;
  return dateTime.Date().AddDays(-daysSince);
}

DateTime ModifyTime(DateTime dateTime, int hour, int minute, int second) {
  return DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), hour, minute, second);
}

bool IsMidnight(DateTime dateTime) {
  return dateTime <= ModifyTime(dateTime, TimeConsts::MidnightEndHour, 0, 0).AddSeconds(-1);
}

DateTime Truncate(DateTime dateTime, TimeSpan timeSpan) {
  // Returns early because the remainder below would divide by zero.
  if (timeSpan == TimeSpan::Zero()) return dateTime;
  return dateTime.AddTicks(-(dateTime.Ticks() % timeSpan.Ticks()));
}

DateTime Round(DateTime dateTime, TimeSpan timeSpan) {
  return Truncate(dateTime.AddTicks(timeSpan.Ticks() / 2), timeSpan);
}

DateTime RoundMillisecond(DateTime dateTime) { return Round(dateTime, TimeSpan::FromSeconds(1)); }

}  // namespace Shared
