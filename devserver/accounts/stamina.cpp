/*
 * Keeps staminas as a value and the time it was true, from which StaminaManager works out the
 * current value. Restoring and spending rewrite that pair so that recovery over time goes on
 * correctly. The recovery handler pays first, with diamonds or items, and then restores, while a
 * daily count of diamond recoveries sets the price and the notice of a free one.
 */
#include "devserver/accounts/stamina.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/items/stock_master.h"
#include "shared/logic/stamina_manager.h"
#include "shared/services/user_service.h"

namespace DevServer {
namespace {

/// How often each stamina has been recovered with diamonds on one game day.
struct DiamondRecoveries : RefCounted {
  // The game day that Counts belongs to; on another day they are emptied before use.
  DateTime Day;
  Map<StaminaCategory, int> Counts;
  RECORD(DiamondRecoveries, Day, Counts);
};
DEFINE_RECORD(DiamondRecoveries);

int& TodaysCount(const Account& account, StaminaCategory category) {
  const auto recoveries = account.Get<DiamondRecoveries>();
  const DateTime today = account.CurrentCall().Today();
  // Stores today and compares the day that stood there before, so the first call of a new day
  // clears the counts of all categories. The returned reference points into the record, which lets
  // PayDiamonds raise the count in place.
  if (std::exchange(recoveries->Day, today) != today) recoveries->Counts.Clear();
  return recoveries->Counts.GetOrAdd(category);
}

/// The price that the player saw must still hold; it changes with the day.
int64_t PayDiamonds(const Account& account, StaminaCategory category, int price) {
  // The count is raised before the lookup, so the step is that of the recovery now being made: the
  // first of the day looks up 1.
  const auto step = VoltageRecoverMaster::GetByCount(category, ++TodaysCount(account, category));
  Require(price == step->DiamondAmount, ApiStatusCode::TermsNotValid);
  // A step may cost nothing, and then no stock is touched.
  if (price > 0) SpendStock(account, StockMaster::FreeDiamondId, price);
  return step->VoltageRecoverAmount;
}

int64_t UseItems(const Account& account, StaminaCategory category, const Map<int, int>& items) {
  const auto usable = StaminaManager::GetRecoveryItemMasters(category);
  int64_t gain = 0;
  for (const auto& [stockId, count] : items) {
    const auto stock = StockMaster::GetOrDefault(stockId);
    Require(usable.Contains(stock) && count > 0);
    SpendStock(account, stockId, count);
    // Widened before multiplying, since 100000 items of 50000 each would not fit in an int. The
    // caller checks the limit before it narrows the sum.
    gain += int64_t{count} * stock->RecoveryAmount;
  }
  return gain;
}

}  // namespace

Ref<Stamina> RestoreStamina(const Account& account, StaminaCategory category, int gain) {
  const DateTime now = account.CurrentCall().Now();
  const Ref<Stamina> stamina = account.User()->Staminas[category];
  // The total includes what time has recovered, but below the maximum only the gain is stored.
  // With 3 stored, 2 recovered and a gain of 1, the total is 6; storing 4 and leaving the time
  // alone still reads as 6.
  const int total = StaminaManager::GetCurrentValue(category, stamina, now) + gain;
  if (total < StaminaManager::MaxCount(category)) {
    // Time goes on recovering it, and the part of a point that it has already earned is kept.
    stamina->LastModifiedValue += gain;
  } else {
    stamina->LastModifiedValue = std::min(total, StaminaManager::GetStaminaMaxAllowCount(category));
    stamina->LastModifiedDateTime = now;
  }
  return stamina;
}

Ref<Stamina> SpendStamina(const Account& account, StaminaCategory category, int count) {
  const DateTime now = account.CurrentCall().Now();
  const Ref<Stamina> stamina = account.User()->Staminas[category];
  const int current = StaminaManager::GetCurrentValue(category, stamina, now);
  Require(count <= current, ApiStatusCode::ValueNotEnough);

  // The time moves on by just the points that are now written into the value. If a point takes 120
  // seconds and 300 have passed since a stored 3, then 2 are recovered and the time moves by 240,
  // so the other 60 still count towards the next point. Spending 4 of the 5 stores 1. At the
  // maximum there is no such part to keep, and recovery starts from now.
  const int recovered = current - stamina->LastModifiedValue;
  stamina->LastModifiedDateTime =
      current >= StaminaManager::MaxCount(category)
          ? now
          : stamina->LastModifiedDateTime.AddSeconds(recovered * StaminaManager::RecoverySeconds(category));
  stamina->LastModifiedValue = current - count;
  return stamina;
}

HANDLE(IUserService, GetTodayVoltageDiamondCountAsync, StaminaCategory category) {
  return TodaysCount(call.Me(), category);
}

HANDLE(IUserService, RecoveryVoltageAsync, StaminaCategory category, Map<int, int> useStocks) {
  const Account me = call.Me();
  const auto stamina = me.User()->Staminas.GetValueOrDefault(category);
  Require(stamina && !useStocks.IsEmpty());

  // Free diamonds alone mean a purchase, and their count is the price the player saw. Together
  // with other stocks they are treated as items and must be usable as such.
  const bool isPurchase = useStocks.Count() == 1 && useStocks.ContainsKey(StockMaster::FreeDiamondId);
  const int64_t gain = isPurchase ? PayDiamonds(me, category, useStocks.GetValueOrDefault(StockMaster::FreeDiamondId))
                                  : UseItems(me, category, useStocks);
  const int64_t total = StaminaManager::GetCurrentValue(category, stamina, call.Now()) + gain;
  // Checked before restoring, so the gain fits in an int and RestoreStamina has nothing to cut
  // off.
  Require(total <= StaminaManager::GetStaminaMaxAllowCount(category), ApiStatusCode::LimitExceed);

  const auto answer = New<RecoveryStaminaResponse>();
  // Read after the payment, so that it holds the new totals of what was spent.
  answer->Stocks = me.Changes()->Stocks;
  answer->Staminas.Add(category, RestoreStamina(me, category, static_cast<int>(gain)));
  return answer;
}

ON_EVERY_ANSWER(AnnounceFreeVoltage) {
  const int next = TodaysCount(account, StaminaCategory::Voltage) + 1;
  // Looks for the step of the next recovery, relying on rows in rising order of count. If rows
  // begin at 1 for nothing and at 2 for 50 diamonds, the notice is 1 before the first recovery of
  // the day and 0 after it.
  const auto step = VoltageRecoverMaster::LastOrDefault(
      [next](const auto& row) { return row->Category == StaminaCategory::Voltage && row->MinRecoveredCount <= next; });
  call.Response->Notifications.GetOrAdd(NotificationType::FreeVoltage) = step && step->DiamondAmount == 0 ? 1 : 0;
}

CONTROL_COMMAND(ReadOrSetVoltage, "voltage [AMOUNT]") {
  const Ref<Stamina> stamina = call.LastSignedIn().User()->Staminas[StaminaCategory::Voltage];
  if (arguments.Any()) {
    stamina->LastModifiedValue = ParseInt(arguments[0]);
    // Without the new time, points earned since the old one would be added to the value just set.
    stamina->LastModifiedDateTime = call.Now();
  }
  return ToString(StaminaManager::GetCurrentValue(StaminaCategory::Voltage, stamina, call.Now()));
}

}  // namespace DevServer
