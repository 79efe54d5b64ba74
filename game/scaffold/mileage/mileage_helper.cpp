#include "game/scaffold/mileage/mileage_helper.h"

#include <algorithm>

#include "game/app/api_client.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"

namespace Game {

Task<Ref<MileageStatus>> MileageHelper::GetMileageStatusAsync() {
  Ref<MileageStatus> status = co_await ApiClient::Create<IUserService>().GetMileageStatusAsync();
  // A rank this game does not know, as only a damaged answer gives, is shown as the lowest.
  if (!IsDefined(status->Rank)) status->Rank = MileageRank::Normal;
  // Points only ever add up, so fewer than none is damage too; the gauge counts from there to the next rank.
  status->Point = std::max(status->Point, 0);
  co_return status;
}

DateTime MileageHelper::GetUpdateDay() {
  const int dayStart = GetValue(CommonValueType::GameLogicHours);
  const DateTime nextMonth = DateTimeHelper::Now().AddHours(-dayStart).AddMonths(1);
  return DateTime(nextMonth.Year(), nextMonth.Month(), 1).AddHours(dayStart);
}

}  // namespace Game
