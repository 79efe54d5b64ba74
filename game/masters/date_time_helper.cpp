/*
 * Keeps the game's clock as an offset from the device's and words times for the player.
 * SetServerTime stores the offset and Now adds it, so the countdowns and the last login text
 * follow the server's time.
 */
#include "game/masters/date_time_helper.h"

#include <atomic>

#include "engine/async/waits.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {
namespace {

// Whole days are compared, so an end 364 days and 23 hours away is still counted down, and one 365
// days away is not.
constexpr int MaxRemainDays = 364;
constexpr int LongAbsenceDays = 32;
constexpr float TimerSeconds = 0.5f;

// The dev server reads the clock from several threads.
std::atomic<TimeSpan> serverTimeOffset;

}  // namespace

DateTime DateTimeHelper::Now() { return DateTime::Now() + serverTimeOffset.load(); }

void DateTimeHelper::SetServerTime(DateTime serverTime) { serverTimeOffset = serverTime - DateTime::Now(); }

std::string DateTimeHelper::GetNowStringJP(std::string_view format) {
  // The hour moves along with the date: with a value of 4, 03:30 on the 2nd reads as 23:30 on the
  // 1st.
  return ToStringJP(Now().AddHours(-GetValue(CommonValueType::GameLogicHours)), format);
}

bool DateTimeHelper::NeedsRemainString(TimeSpan remain) { return remain.Days() >= 0 && remain.Days() <= MaxRemainDays; }

std::string DateTimeHelper::GetRemainString(DateTime endTime) {
  const TimeSpan remain = endTime - Now();
  if (remain <= TimeSpan::Zero()) return GameText::End;
  if (remain.Days() > MaxRemainDays) return GameText::None;
  // The checks run from the largest unit down and the smaller ones are dropped, so 1 day and 5
  // hours reads as 1 day.
  if (remain.Days() > 0) return GameText::RemainingXDays.Format(remain.Days());
  if (remain.Hours() > 0) return GameText::RemainingXHours.Format(remain.Hours());
  if (remain.Minutes() > 0) return GameText::RemainingXMinutes.Format(remain.Minutes());
  return GameText::RemainingLessThanOneMinute;
}

std::string DateTimeHelper::GetLastLoginString(DateTime time) {
  const TimeSpan since = Now() - time;
  if (since.Days() >= LongAbsenceDays) return GameText::MoreThanOneMonthAgo;
  if (since.Days() > 0) return GameText::DaysAgo.Format(since.Days());
  const Array<int> steps = {1, 3, 6, 12, 24};
  // Less than a day has passed here, so the step 24 always matches if no smaller one does. 2.5
  // hours gives 3, and a time slightly ahead of the clock gives 1.
  return GameText::HoursAgo.Format(steps.First([&](int hours) { return since.TotalHours() < hours; }));
}

std::string DateTimeHelper::GetResetItemDetailString(DateSelectCategory category, int value) {
  static constexpr const char* Weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  switch (category) {
    case DateSelectCategory::Daily:
      return value <= 1 ? GameText::ResetEveryDay.ToString()
                        : GameText::ResetEveryXDay.Format(value);
    case DateSelectCategory::Weekly:
      // The double remainder brings negative values into 0 to 6 as well, counted from Sunday: 7
      // gives Sunday and -1 gives Saturday.
      return GameText::ResetOnDayOfWeekEveryWeek.Format(Weekdays[(value % 7 + 7) % 7]);
    case DateSelectCategory::Monthly: return GameText::ResetAtDateEveryMonth.Format(value);
    default: return "";
  }
}

Task<> DateTimeHelper::SetTimerAsync(DateTime endTime, std::function<void(TimeSpan)> onUpdate,
                                     CancellationToken token) {
  // The time left is measured anew on each pass, so late wake-ups do not add up and a changed
  // server offset is picked up.
  for (TimeSpan remain = endTime - Now(); remain > TimeSpan::Zero(); remain = endTime - Now()) {
    if (token.IsCancellationRequested()) co_return;
    onUpdate(remain);
    co_await Delay(TimerSeconds);
  }
  // An end that has already passed skips the loop and reports zero once.
  onUpdate(TimeSpan::Zero());
}

}  // namespace Game
