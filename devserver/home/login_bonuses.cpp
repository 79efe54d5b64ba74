/*
 * Stamps login bonuses when the home screen loads, at most once per game day, and reports how far
 * campaign bonuses have come. StampLoginBonuses grants the rewards and stores the new sequence in
 * LoginStamps, from which GetLoginBonusProgressAsync reads. Both choose their bonuses through
 * BonusesOpenTo.
 */
#include "devserver/accounts/mileage.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/home_data.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/items/mileage_master.h"
#include "game/masters/profile/login_bonus_master.h"

namespace DevServer {
namespace {

struct LoginStamps : RefCounted {
  /// The last game day with a visit to home. The first visit has its welcome presents, so bonuses begin a day later.
  DateTime LastDay;
  /// The last day stamped, by the bonus's id.
  Map<int, int> Sequences;
  RECORD(LoginStamps, LastDay, Sequences);

  void OnCreate(const Account& account) { LastDay = account.CurrentCall().Today(); }
};
DEFINE_RECORD(LoginStamps);

Array<Ref<LoginBonusMaster>> BonusesOpenTo(const Account& account) {
  const DateTime now = account.CurrentCall().Now();
  const auto mileageType = ToLoginBonusType(CurrentMileageRank(account));
  return LoginBonusMaster::Where([&](const auto& bonus) {
           if (!bonus->IsValidTerm(now)) return false;
           return bonus->Type == LoginBonusType::Common || bonus->Type == LoginBonusType::Campaign ||
                  bonus->Type == mileageType || bonus->GetEventId(now) != 0;
         })
      .OrderBy([](const auto& bonus) { return bonus->Order; });
}

}  // namespace

HANDLE(IHomeService, GetLoginBonusProgressAsync) {
  const Account me = call.Me();
  const auto stamps = me.Get<LoginStamps>();
  // Once a new day has begun, progress is refused until the home screen has been loaded and the
  // day stamped.
  Require(call.Today() <= stamps->LastDay, ApiStatusCode::DateHasChanged);
  auto progress = Map<int, int>::Empty();
  for (const auto& bonus : BonusesOpenTo(me)) {
    if (bonus->IsCampaign()) progress.Set(bonus->Id, stamps->Sequences.GetValueOrDefault(bonus->Id));
  }
  return progress;
}

ON_HOME_DATA(StampLoginBonuses) {
  const auto stamps = account.Get<LoginStamps>();
  if (call.Today() <= stamps->LastDay) return;
  // Later loads on the same day stop at the check above, so nothing is granted twice.
  stamps->LastDay = call.Today();

  for (const auto& bonus : BonusesOpenTo(account)) {
    const auto days = bonus->GetItems(bonus->GetEventId(call.Now()));
    const int before = stamps->Sequences.GetValueOrDefault(bonus->Id);
    // Takes the first day beyond the last stamp, which relies on the days being in ascending
    // sequence. After 3 of 7 comes 4. After 7 there is none: a looping bonus starts over at its
    // first day, any other is skipped.
    auto today = days.FirstOrDefault([&](const auto& day) { return day->Sequence > before; });
    if (!today && bonus->Loop) today = days.FirstOrDefault();
    if (!today) continue;

    for (const auto& reward : today->Rewards()) Grant(account, reward->ToReward());
    stamps->Sequences.Set(bonus->Id, today->Sequence);
    const auto progress = data.LoginBonuses.Set(bonus->Id, New<LoginBonus>());
    // A looping bonus of one day has 1 both before and today, so 0 is sent. A week that starts
    // over sends 7 before and 1 today.
    progress->TodaySequence = today->Sequence;
    // A bonus of one day would otherwise read as received already.
    progress->BeforeSequence = before == today->Sequence ? 0 : before;
  }
}

}  // namespace DevServer
