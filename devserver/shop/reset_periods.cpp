/*
 * Maps a date to a period number, so that callers compare numbers to see whether a kept count
 * still applies.
 */
#include "devserver/shop/reset_periods.h"

namespace DevServer {

int DayNumber(DateTime day) { return static_cast<int>(day.Ticks() / TimeSpan::TicksPerDay); }

int PeriodOf(DateSelectCategory category, int value, DateTime today) {
  const int day = DayNumber(today);
  switch (category) {
    case DateSelectCategory::Daily: return day / std::max(1, value);
    case DateSelectCategory::Weekly: {
      const int weekday = (day + 1) % 7;
      // A Sunday with a Monday reset gives (0 - 1) % 7 = -1; adding 7 makes it 6.
      const int sinceReset = ((weekday - value) % 7 + 7) % 7;
      return (day - sinceReset) / 7;
    }
    case DateSelectCategory::Monthly: {
      const int month = today.Year() * 12 + today.Month();
      return today.Day() >= std::max(1, value) ? month : month - 1;
    }
    default: return 0;
  }
}

}  // namespace DevServer
