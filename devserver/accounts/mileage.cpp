/*
 * Keeps each account's mileage points for the current month and the rank earned in the month
 * before. There is no timer: every reader and writer goes through MileageOf, which notices a new
 * month on first use and turns the old points into a rank.
 */
#include "devserver/accounts/mileage.h"

#include "devserver/frame/handlers.h"
#include "devserver/home/home_data.h"
#include "engine/core/numbers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/items/campaign_master.h"
#include "game/masters/items/mileage_master.h"
#include "shared/services/user_service.h"

namespace DevServer {
namespace {

struct Mileage : RefCounted {
  /// The month that the rest is about, counted from the year 0.
  int Month = 0;
  int Point = 0;
  MileageRank Rank = MileageRank::Normal;
  bool HasToldRank = false;
  RECORD(Mileage, Month, Point, Rank, HasToldRank);
};
DEFINE_RECORD(Mileage);

/// A new month's rank comes from the points of the month just before it.
Ref<Mileage> MileageOf(const Account& account) {
  const auto mileage = account.Get<Mileage>();
  const DateTime today = account.CurrentCall().Today();
  // Makes neighbouring months differ by one even across a year: December 2024 is 24300 and January
  // 2025 is 24301.
  const int month = today.Year() * 12 + today.Month();
  if (mileage->Month == month) return mileage;

  // Must run before Month and Point are overwritten below. After a month without any use, or for a
  // new account with month 0, the rank is Normal.
  mileage->Rank = mileage->Month == month - 1 ? MileageMaster::Get(mileage->Point)->Rank : MileageRank::Normal;
  mileage->Month = month;
  mileage->Point = 0;
  mileage->HasToldRank = false;
  return mileage;
}

}  // namespace

void AddMileage(const Account& account, int diamonds) {
  MileageOf(account)->Point += GetValue(CampaignCategory::Mileage, account.CurrentCall().Now(), diamonds);
}

MileageRank CurrentMileageRank(const Account& account) { return MileageOf(account)->Rank; }

HANDLE(IUserService, GetMileageStatusAsync) {
  const auto mileage = MileageOf(call.Me());
  const auto status = New<MileageStatus>();
  status->Rank = mileage->Rank;
  status->Point = mileage->Point;
  return status;
}

ON_HOME_DATA(TellMileageRank) {
  const auto mileage = MileageOf(account);
  // The flag is set only when there is a rank to tell, so the home screen hears of it once a
  // month.
  if (mileage->Rank != MileageRank::Normal && !std::exchange(mileage->HasToldRank, true))
    data.MileageRank = mileage->Rank;
}

CONTROL_COMMAND(SetMileage, "mileage POINTS") {
  MileageOf(call.LastSignedIn())->Point = ParseInt(arguments[0]);
  return "";
}

}  // namespace DevServer
