/*
 * Works out when a mission group is open and where its banners lie.
 */
#include "game/masters/missions/mission_master.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "shared/extensions/date_time_extensions.h"

namespace Game {

Period MissionGroupMaster::GetMissionOpenPeriod() const {
  const bool isWeekly = ResetType == DateSelectCategory::Weekly;
  if (!isWeekly && ResetType != DateSelectCategory::Daily) return {StartDate, EndDate};

  const int dayStartHour = GetValue(CommonValueType::GameLogicHours);
  // Shifting back by the start hour puts the early hours in the previous game day: if days start
  // at 4, 02:00 on the 10th counts as the 9th.
  const DateTime gameDay = DateTimeHelper::Now().AddHours(-dayStartHour).Date();
  const DateTime start = (isWeekly ? StartOfWeek(gameDay, DayOfWeek::Monday) : gameDay).AddHours(dayStartHour);
  // `Period` includes its end, so a second is taken off to keep it from touching the next one.
  const DateTime end = start.AddDays(isWeekly ? 7 : 1).AddSeconds(-1);
  // Trims the span to the group's term. Outside the term the start falls after the end, and the
  // period contains no time.
  return {std::max(start, StartDate), std::min(end, EndDate)};
}

std::string MissionGroupMaster::GetBannerImagePath(int bannerGroup) const {
  // Group 12 with banner 3 gives `mission_banner_01203.jpg`.
  return Format("ondemand/mission_banner/mission_banner_{0:000}{1:00}.jpg", Id, bannerGroup);
}

}  // namespace Game
