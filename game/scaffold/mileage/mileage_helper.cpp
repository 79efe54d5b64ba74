#include "game/scaffold/mileage/mileage_helper.h"

#include "game/app/api_client.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"

namespace Game {

Task<Ref<MileageStatus>> MileageHelper::GetMileageStatusAsync() {
  co_return co_await ApiClient::Create<IUserService>().GetMileageStatusAsync();
}

DateTime MileageHelper::GetUpdateDay() {
  const int dayStart = GetValue(CommonValueType::GameLogicHours);
  const DateTime nextMonth = DateTimeHelper::Now().AddHours(-dayStart).AddMonths(1);
  return DateTime(nextMonth.Year(), nextMonth.Month(), 1).AddHours(dayStart);
}

}  // namespace Game
