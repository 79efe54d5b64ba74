#pragma once

#include "devserver/prelude.h"
#include "shared/enums/common_enums.h"

namespace DevServer {

/// Days since the year 1, whose first day was a Monday.
int DayNumber(DateTime day);

/// The period of a limit that resets by `category` (`value`: a cycle of days, the weekday that starts a week with 0
/// for Sunday, or the day of the month) in which `today` lies. A count kept for any other period is spent.
int PeriodOf(DateSelectCategory category, int value, DateTime today);

}  // namespace DevServer
