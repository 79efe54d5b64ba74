/*
 * Keeps each account's presents in two lists: those that can be claimed or were received lately,
 * and deliveries that wait for their time. SendPresent and ScheduleDelivery fill them, ClaimAsync
 * grants what the player picks, and HandOverDeliveries grants due deliveries on the home screen
 * and moves them among the received presents. Access goes through OpenBox, which first drops
 * outdated presents.
 */
#include "devserver/home/present_box.h"

#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/home_data.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/items/stock_master.h"
#include "shared/services/present_service.h"

namespace DevServer {
namespace {

// Days until an unclaimed present expires, unless it was given a later date.
constexpr int WaitingDays = 30;
// Days for which a received present stays listed.
constexpr int HistoryDays = 7;
constexpr int DeliveryEffectId = 1;
constexpr int AnniversaryDays = 100;

struct PresentBox : RefCounted {
  Array<Ref<Present>> Presents;
  /// Handed over on the home screen once their `CreatedAt` has come.
  Array<Ref<Present>> Deliveries;
  // Both lists draw their ids from this one counter, so a delivery keeps its id when it moves to
  // Presents without clashing there.
  std::int64_t LastId = 0;
  RECORD(PresentBox, Presents, Deliveries, LastId);

  Ref<Present> Wrap(const Ref<Reward>& reward, const std::string& message, DateTime time) {
    const auto present = New<Present>();
    present->Id = ++LastId;
    present->Message = message;
    present->Reward = reward;
    present->CreatedAt = time;
    // Counted from the given time: a delivery's 30 days start when it falls due, not when it is
    // scheduled.
    present->ExpiredAt = time.AddDays(WaitingDays);
    return present;
  }

  void OnCreate(const Account& account) {
    const DateTime now = account.CurrentCall().Now();
    const auto welcome = [&](Array<Ref<Present>>& list, int stockId, int amount, const char* message, DateTime time) {
      // A stock missing from the masters is skipped before Wrap, so it uses up no id.
      if (!StockMaster::ContainsKey(stockId)) return;
      // Replaces the usual 30 days that Wrap has just set.
      list.Add(Wrap(Reward::Create(RewardCategory::Stock, stockId, amount), message, time))->ExpiredAt =
          time.AddYears(10);
    };
    welcome(Presents, StockMaster::FreeDiamondId, 500, "DJデビューおめでとうございます！", now);
    welcome(Presents, StockMaster::CoinId, 10'000, "リリース記念のプレゼントです", now);
    welcome(Presents, StockMaster::SoundShellId, 30, "運営からのプレゼントです", now);
    welcome(Deliveries, StockMaster::FreeDiamondId, 1'000, "デビュー100日記念", now.AddDays(AnniversaryDays));
  }

  Array<Ref<Present>> DueDeliveries(DateTime now) const {
    return Deliveries.Where([now](const auto& delivery) { return delivery->CreatedAt <= now; });
  }
};
DEFINE_RECORD(PresentBox);

/// Without what has expired, or was received too long ago.
Ref<PresentBox> OpenBox(const Account& account) {
  const DateTime now = account.CurrentCall().Now();
  const auto box = account.Get<PresentBox>();
  // A received present is judged by its receipt alone: one received on day 29 stays until day 36,
  // though it would have expired on day 30. Deliveries are not touched.
  box->Presents.RemoveAll([now](const Ref<Present>& present) {
    return (present->ReceivedAt ? present->ReceivedAt->AddDays(HistoryDays) : present->ExpiredAt) < now;
  });
  return box;
}

Ref<Reward> RewardArgument(const Array<std::string>& words) {
  return Reward::Create(EnumArgument<RewardCategory>(words[0]), ParseInt(words[1]),
                        words.HasIndex(2) ? ParseInt(words[2]) : 1);
}

}  // namespace

void SendPresent(const Account& account, const Ref<Reward>& reward, const std::string& message) {
  const auto box = OpenBox(account);
  box->Presents.Add(box->Wrap(reward, message, account.CurrentCall().Now()));
}

HANDLE(IPresentService, GetAllPresentsAsync) {
  const auto box = OpenBox(call.Me());
  const auto answer = New<PresentResponse>();
  answer->Presents = box->Presents.ToMap([](const auto& present) { return present->Id; });
  // Due deliveries are left out, as the next home screen hands them over.
  answer->Deliveries = box->Deliveries.Except(box->DueDeliveries(call.Now())).OrderBy([](const auto& present) {
    return present->CreatedAt;
  });
  return answer;
}

HANDLE(IPresentService, ClaimAsync, Array<std::int64_t> presentIds) {
  const Account me = call.Me();
  const auto box = OpenBox(me);
  // While a delivery is due, nothing can be claimed: the home screen has to be loaded first.
  Require(box->DueDeliveries(call.Now()).IsEmpty(), ApiStatusCode::DeliveryPresentMismatched);

  const auto answer = New<PresentResponse>();
  for (const std::int64_t id : presentIds) {
    const auto present = box->Presents.FirstOrDefault([id](const auto& other) { return other->Id == id; });
    // An id given twice fails the second time if the first was granted, since ReceivedAt is set by
    // then.
    Require(present && !present->ReceivedAt, ApiStatusCode::DataError);
    const Ref<Reward> reward = present->Reward;
    // A present is never split. With room for 50, one of 60 is reported as unobtainable and stays
    // unclaimed in the box.
    if (reward->Category == RewardCategory::Stock && reward->Num > RoomForStock(me, reward->Id)) {
      answer->UnobtainablePresents.Add(id);
      continue;
    }
    Grant(me, reward);
    present->ReceivedAt = call.Now();
    answer->Presents.Add(id, present);
  }
  answer->Inventory = me.Changes();
  return answer;
}

ON_HOME_DATA(HandOverDeliveries) {
  const auto box = OpenBox(account);
  // Loops over a separate array of the due ones, so removing from Deliveries inside the loop is
  // possible.
  for (const auto& delivery : box->DueDeliveries(call.Now())) {
    Grant(account, delivery->Reward);
    // Marks it as received before it joins Presents, where it could otherwise be claimed a second
    // time.
    delivery->ReceivedAt = call.Now();
    box->Deliveries.Remove(delivery);
    box->Presents.Add(delivery);
    data.DeliveryPresents.Add({delivery->Message, DeliveryEffectId, {delivery->Reward}});
  }
}

// Counts unclaimed presents only, so neither waiting deliveries nor received presents show up in
// the number.
ON_EVERY_ANSWER(CountPresents) {
  call.Response->Notifications.Set(NotificationType::Present, OpenBox(account)->Presents.Count([](const auto& present) {
    return !present->ReceivedAt;
  }));
}

CONTROL_COMMAND(GivePresent, "present CATEGORY ID [AMOUNT]") {
  SendPresent(call.LastSignedIn(), RewardArgument(arguments), "運営からのプレゼントです");
  return "";
}

// A time that has already come is allowed: with `deliver 0` the reward arrives on the next load of
// the home screen.
void ScheduleDelivery(const Account& account, const Ref<Reward>& reward, const std::string& message, DateTime time) {
  const auto box = OpenBox(account);
  box->Deliveries.Add(box->Wrap(reward, message, time));
}

CONTROL_COMMAND(Deliver, "deliver HOURS CATEGORY ID [AMOUNT]") {
  ScheduleDelivery(call.LastSignedIn(), RewardArgument(arguments.Skip(1)), "あなたへの贈りもの",
                   call.Now().AddHours(ParseInt(arguments[0])));
  return "";
}

}  // namespace DevServer
