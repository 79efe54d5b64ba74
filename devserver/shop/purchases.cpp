#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/home_data.h"
#include "devserver/home/present_box.h"
#include "devserver/shop/reset_periods.h"
#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/items/charge_limit_master.h"
#include "shared/services/home_service.h"
#include "shared/services/purchase_service.h"

// The diamond shop's server half, and the back end of the store stand-in that takes the payments. The store keeps
// each paid transaction until the shop grants it; the shop grants a transaction once, within the month's limit of the
// player's age.

namespace DevServer {
namespace {

constexpr int DailyBoxDays = 30;
constexpr int DailyBoxContinuationDays = 5;

/// What a daily box delivers on each day of its period, through the present box.
struct DailyBoxDelivery : RefCounted {
  int ProductDetailId = 0;
  Ref<Reward> Daily;
  RECORD(DailyBoxDelivery, ProductDetailId, Daily);
};
DEFINE_RECORD(DailyBoxDelivery);

/// The catalogue. A product's `Rewards` are what one purchase grants at once; stock 2 is paid diamonds, 1 free.
constexpr char Catalogue[] = R"([
  {"Id": 1, "ProductId": "velk.dailybox.30days", "Name": "まいにちダイヤパック", "Price": 610, "Type": "DailyBox",
   "Description": "購入時に有償ダイヤ60個、さらに30日間、毎日ダイヤ50個をプレゼントボックスへお届けします。",
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 60}]},
  {"Id": 11, "ProductId": "velk.diamond.60", "Name": "有償ダイヤ60個", "Price": 120,
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 60}]},
  {"Id": 12, "ProductId": "velk.diamond.300", "Name": "有償ダイヤ300個", "Price": 610,
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 300}]},
  {"Id": 13, "ProductId": "velk.diamond.980", "Name": "有償ダイヤ980個", "Price": 1840,
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 980}]},
  {"Id": 14, "ProductId": "velk.diamond.1980", "Name": "有償ダイヤ1980個", "Price": 3060,
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 1980}]},
  {"Id": 15, "ProductId": "velk.diamond.5000", "Name": "有償ダイヤ5000個", "Price": 7800, "IsCampaign": true,
   "Description": "いまだけ、無償ダイヤ500個のおまけつき。",
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 5000}, {"Category": "Stock", "Id": 1, "Num": 500}]},
  {"Id": 21, "ProductId": "velk.pack.starter", "Name": "スタートダッシュパック", "Price": 370, "SpecialCategory": "お得なパック",
   "LimitCount": 1, "Description": "はじめての方に。有償ダイヤ300個とコイン30000枚のセットです。",
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 300}, {"Category": "Stock", "Id": 9901, "Num": 30000}]},
  {"Id": 22, "ProductId": "velk.pack.monthly", "Name": "マンスリーパック", "Price": 980, "SpecialCategory": "お得なパック",
   "LimitCount": 1, "ResetType": "Monthly", "ResetValue": 1,
   "Description": "毎月1回まで。有償ダイヤ600個とコイン50000枚のセットです。",
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 600}, {"Category": "Stock", "Id": 9901, "Num": 50000}]},
  {"Id": 23, "ProductId": "velk.pack.weekly", "Name": "ウィークリーパック", "Price": 250, "SpecialCategory": "お得なパック",
   "LimitCount": 3, "ResetType": "Weekly", "ResetValue": 1,
   "Description": "毎週3回まで。有償ダイヤ150個のセットです。",
   "Rewards": [{"Category": "Stock", "Id": 2, "Num": 150}]}
])";

constexpr char DailyBoxes[] = R"([{"ProductDetailId": 1, "Daily": {"Category": "Stock", "Id": 1, "Num": 50}}])";

Array<Ref<ConsumablePurchaseItem>> Products(Call& call) {
  auto items = JsonSerializer::Deserialize<Array<Ref<ConsumablePurchaseItem>>>(Catalogue);
  for (const auto& item : items) item->EndAt = call.Today().AddDays(365 * 3);
  return items;
}

Ref<ConsumablePurchaseItem> FindProduct(Call& call, std::string_view productId) {
  return Products(call).FirstOrDefault([&](const auto& item) { return item->ProductId == productId; });
}

Ref<DailyBoxDelivery> FindDelivery(int productDetailId) {
  return JsonSerializer::Deserialize<Array<Ref<DailyBoxDelivery>>>(DailyBoxes).FirstOrDefault([&](const auto& box) {
    return box->ProductDetailId == productDetailId;
  });
}

int MonthOf(DateTime day) { return day.Year() * 12 + day.Month(); }

struct PurchaseCount : RefCounted {
  int Period = 0;
  int Count = 0;
  RECORD(PurchaseCount, Period, Count);
};
DEFINE_RECORD(PurchaseCount);

/// What the shop keeps of an account.
struct ShopPurchases : RefCounted {
  std::optional<DateTime> DateOfBirth;
  int ChargeMonth = 0;  // Counted from the year 0.
  int ChargeThisMonth = 0;
  Map<int, Ref<PurchaseCount>> Counts;  // By product detail id.
  Map<int, DateTime> ExpiresAt;         // By daily box.
  Map<int, int> DeliveredDay;           // By daily box: the last day that it delivered on.
  RECORD(ShopPurchases, DateOfBirth, ChargeMonth, ChargeThisMonth, Counts, ExpiresAt, DeliveredDay);
};
DEFINE_RECORD(ShopPurchases);

/// The store stand-in's ledger of an account, and how it settles the next payments.
struct StoreLedger : RefCounted {
  Array<Ref<StoreTransaction>> Transactions;
  Set<NullableString> Granted = Set<NullableString>::Empty();
  StoreTransactionState NextSettlement = StoreTransactionState::Paid;
  int Serial = 0;
  RECORD(StoreLedger, Transactions, Granted, NextSettlement, Serial);
};
DEFINE_RECORD(StoreLedger);


Ref<ShopPurchases> PurchasesOf(const Account& account) {
  const auto purchases = account.Get<ShopPurchases>();
  const int month = MonthOf(account.CurrentCall().Today());
  if (purchases->ChargeMonth != month) {
    purchases->ChargeMonth = month;
    purchases->ChargeThisMonth = 0;
  }
  return purchases;
}

int AgeOn(DateTime birth, DateTime today) {
  const int age = today.Year() - birth.Year();
  const bool hadBirthday = today.Month() > birth.Month() || (today.Month() == birth.Month() && today.Day() >= birth.Day());
  return hadBirthday ? age : age - 1;
}

Ref<ChargeResponse> ChargeOf(const Account& account) {
  const auto purchases = PurchasesOf(account);
  if (!purchases->DateOfBirth) return nullptr;
  const auto charge = New<ChargeResponse>();
  charge->Age = AgeOn(*purchases->DateOfBirth, account.CurrentCall().Today());
  charge->ChargeThisMonth = purchases->ChargeThisMonth;
  return charge;
}

int CountThisPeriod(const Ref<ShopPurchases>& purchases, const Ref<ConsumablePurchaseItem>& item, DateTime today) {
  const auto count = purchases->Counts.GetValueOrDefault(item->Id);
  return count && count->Period == PeriodOf(item->ResetType, item->ResetValue, today) ? count->Count : 0;
}

std::optional<DateTime> ExpiryOf(const Ref<ShopPurchases>& purchases, int id, DateTime now) {
  const auto expiry = purchases->ExpiresAt.Find(id);
  if (!expiry || *expiry <= now) return std::nullopt;
  return *expiry;
}

}  // namespace

HANDLE(IPurchaseService, GetListAsync) {
  const Account me = call.Me();
  const auto purchases = PurchasesOf(me);
  const auto list = New<PurchaseItems>();
  list->Consumables = Products(call);
  for (const auto& item : list->Consumables) {
    item->PurchaseCount = CountThisPeriod(purchases, item, call.Today());
    item->ExpireAt = ExpiryOf(purchases, item->Id, call.Now());
  }
  list->Charge = ChargeOf(me);
  return list;
}

/// Once only, and a date that has been: the age decides the month's limit for good.
HANDLE(IPurchaseService, SendDateOfBirthAsync, DateTime dateOfBirth) {
  const Account me = call.Me();
  const auto purchases = PurchasesOf(me);
  Require(!purchases->DateOfBirth, ApiStatusCode::LimitExceed);
  const DateTime date = dateOfBirth.Date();
  Require(date.Year() >= 1903 && date <= call.Today(), ApiStatusCode::TermsNotValid);
  purchases->DateOfBirth = date;
  return ChargeOf(me);
}

// Only for tests that register a date again: the game itself can never take one back.
CONTROL_COMMAND(ClearDateOfBirth, "date-of-birth-clear (the last one signed in is asked for a date of birth again)") {
  const auto purchases = PurchasesOf(call.LastSignedIn());
  const bool had = purchases->DateOfBirth.has_value();
  purchases->DateOfBirth.reset();
  return had ? "cleared" : "none";
}

HANDLE(IPurchaseService, PurchaseConsumableAsync, NullableString productId, NullableString transactionId) {
  const Account me = call.Me();
  const auto ledger = me.Get<StoreLedger>();
  const auto transaction = ledger->Transactions.FirstOrDefault([&](const auto& paid) {
    return paid->TransactionId == transactionId;
  });
  // Another player's transaction, one never paid or one already granted is not granted.
  Require(transaction && transaction->State == StoreTransactionState::Paid && transaction->ProductId == productId,
          ApiStatusCode::DataError);
  Require(!ledger->Granted.Contains(transactionId), ApiStatusCode::LimitExceed);
  const auto item = FindProduct(call, productId);
  Require(item != nullptr, ApiStatusCode::DataError);

  // A payment that the rules refuse for good, such as a deferred one that went through once the month's limit had been
  // reached, is refunded: the refusal must not leave it paid and waiting, where every later purchase would try it first.
  const auto refuseAndRefund = [&](bool isAllowed, ApiStatusCode refusal) {
    if (isAllowed) return;
    transaction->State = StoreTransactionState::Refunded;
    call.Commit();
    Refuse(refusal);
  };
  const auto purchases = PurchasesOf(me);
  const auto charge = ChargeOf(me);
  // Without a date of birth there is no limit to test against yet; the payment waits for one.
  Require(charge != nullptr, ApiStatusCode::ConditionNotSatisfied);
  refuseAndRefund(std::int64_t{ChargeLimitMaster::GetChargeLimitYen(charge->Age)} >=
                      std::int64_t{item->Price} + purchases->ChargeThisMonth,
                  ApiStatusCode::LimitExceed);
  const int count = CountThisPeriod(purchases, item, call.Today());
  refuseAndRefund(item->LimitCount == 0 || count < item->LimitCount, ApiStatusCode::LimitExceed);
  const auto expiry = ExpiryOf(purchases, item->Id, call.Now());
  if (item->Type == PurchaseType::DailyBox) {
    refuseAndRefund(!expiry || (*expiry - call.Now()).TotalDays() <= DailyBoxContinuationDays,
                    ApiStatusCode::LimitExceed);
  }

  ledger->Granted.Add(transactionId);
  purchases->ChargeThisMonth += item->Price;
  const auto kept = New<PurchaseCount>();
  kept->Period = PeriodOf(item->ResetType, item->ResetValue, call.Today());
  kept->Count = count + 1;
  purchases->Counts.Set(item->Id, kept);
  for (const auto& reward : item->Rewards) Grant(me, reward);

  const auto answer = New<ConsumablePurchaseResponse>();
  if (item->Type == PurchaseType::DailyBox) {
    const DateTime end = expiry.value_or(call.Now()).AddDays(DailyBoxDays);
    purchases->ExpiresAt.Set(item->Id, end);
    answer->ExpiresAt.Set(item->Id, end);
  }
  answer->Charge = ChargeOf(me);
  answer->PurchaseCounts.Set(item->Id, kept->Count);
  answer->Inventory = me.Changes();
  return answer;
}

/// A bought daily box delivers once on each day of its period, the day of purchase among them.
ON_HOME_DATA(DeliverDailyBoxes) {
  const auto purchases = PurchasesOf(account);
  data.PurchaseIds = Products(call).Select([](const auto& item) { return item->Id; });
  for (const auto& item : Products(call)) {
    const auto expiry = ExpiryOf(purchases, item->Id, call.Now());
    const auto delivery = FindDelivery(item->Id);
    if (!expiry || !delivery) continue;
    const auto box = New<HomeDailyBoxData>();
    box->Name = item->Name;
    box->ExpireAt = *expiry;
    data.DailyBoxes.Set(item->Id, box);
    if (purchases->DeliveredDay.GetValueOrDefault(item->Id) == DayNumber(call.Today())) continue;
    purchases->DeliveredDay.Set(item->Id, DayNumber(call.Today()));
    SendPresent(account, delivery->Daily, Format("{0}のお届けです", item->Name));
  }
}

HANDLE(IStoreService, GetProductsAsync) {
  Map<NullableString, int> prices;
  for (const auto& item : Products(call)) prices.Set(item->ProductId, item->Price);
  return prices;
}

/// Settles the purchase sheet as the ledger's next settlement says; a deferred payment goes through later, by the
/// control command.
HANDLE(IStoreService, PayAsync, NullableString productId) {
  const Account me = call.Me();
  Require(FindProduct(call, productId) != nullptr, ApiStatusCode::DataError);
  const auto ledger = me.Get<StoreLedger>();
  const auto transaction = New<StoreTransaction>();
  transaction->TransactionId = Format("VT{0}-{1:000000}", me.Id(), ++ledger->Serial);
  transaction->ProductId = productId;
  transaction->State = ledger->NextSettlement;
  if (transaction->State == StoreTransactionState::Paid || transaction->State == StoreTransactionState::Deferred)
    ledger->Transactions.Add(transaction);
  return transaction;
}

namespace {

/// The payments that the shop has not granted yet.
Array<Ref<StoreTransaction>> Unfinished(const StoreLedger& ledger) {
  return ledger.Transactions.Where([&](const auto& transaction) {
    return transaction->State == StoreTransactionState::Paid && !ledger.Granted.Contains(transaction->TransactionId);
  });
}

}  // namespace

HANDLE(IStoreService, GetUnfinishedAsync) { return Unfinished(*call.Me().Get<StoreLedger>()); }

/// The game has applied a grant, or learnt of a refund: the store forgets the transaction.
HANDLE(IStoreService, FinishAsync, NullableString transactionId) {
  const auto ledger = call.Me().Get<StoreLedger>();
  const bool isRefunded = ledger->Transactions.Any([&](const auto& transaction) {
    return transaction->TransactionId == transactionId && transaction->State == StoreTransactionState::Refunded;
  });
  Require(isRefunded || ledger->Granted.Contains(transactionId), ApiStatusCode::DataError);
  ledger->Transactions.RemoveAll([&](const auto& transaction) { return transaction->TransactionId == transactionId; });
}

CONTROL_COMMAND(SettleStorePayments,
                "store pay|defer|decline|fail|pay-deferred|unfinished (unfinished: how many payments wait for a grant)") {
  const auto ledger = call.LastSignedIn().Get<StoreLedger>();
  const std::string& word = arguments.FirstOrDefault();
  if (word == "unfinished") return ToString(Unfinished(*ledger).Count());
  if (word == "pay-deferred") {
    for (const auto& transaction : ledger->Transactions) {
      if (transaction->State == StoreTransactionState::Deferred) transaction->State = StoreTransactionState::Paid;
    }
    return "";
  }
  const Map<std::string, StoreTransactionState> settlements = {{"pay", StoreTransactionState::Paid},
                                                               {"defer", StoreTransactionState::Deferred},
                                                               {"decline", StoreTransactionState::Declined},
                                                               {"fail", StoreTransactionState::Failed}};
  const auto settlement = settlements.Find(word);
  if (!settlement) throw ArgumentError("store pay|defer|decline|fail|pay-deferred|unfinished");
  ledger->NextSettlement = *settlement;
  return "";
}

CONTROL_COMMAND(SetDailyBoxExpiry, "daily-box-expiry DAYS") {
  const Account account = call.LastSignedIn();
  PurchasesOf(account)->ExpiresAt.Set(1, call.Now().AddDays(ParseInt(arguments[0])));
  return "";
}

CONTROL_COMMAND(SetMonthCharge, "month-charge YEN") {
  PurchasesOf(call.LastSignedIn())->ChargeThisMonth = ParseInt(arguments[0]);
  return "";
}

}  // namespace DevServer
