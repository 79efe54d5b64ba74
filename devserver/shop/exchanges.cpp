#include "devserver/accounts/player_text.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/present_box.h"
#include "devserver/shop/reset_periods.h"
#include "devserver/town_map/birthday_flowers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/profile/honor_master.h"
#include "shared/services/birthday_service.h"
#include "shared/services/character_service.h"
#include "shared/services/exchange_service.h"

// The exchange shops' server half: what each account has taken of each offer in the offer's present period, the
// votes that every player has cast at the polling places, and the birthday flowers bought with a comment.

namespace DevServer {
namespace {

int PeriodOf(const ExchangeItemMaster& item, DateTime today) {
  return DevServer::PeriodOf(item.ResetType, item.ResetValue, today);
}

struct ExchangeCount : RefCounted {
  int Period = 0;
  int Count = 0;
  RECORD(ExchangeCount, Period, Count);
};
DEFINE_RECORD(ExchangeCount);

/// What an account has taken, by exchange item id.
struct Exchanges : RefCounted {
  Map<int, Ref<ExchangeCount>> Counts;
  RECORD(Exchanges, Counts);

  int CountNow(const ExchangeItemMaster& item, DateTime today) const {
    const auto count = Counts.GetValueOrDefault(item.Id);
    return count && count->Period == PeriodOf(item, today) ? count->Count : 0;
  }
  void Add(const ExchangeItemMaster& item, DateTime today, int count) {
    Ref<ExchangeCount> kept = Counts.GetValueOrDefault(item.Id);
    if (!kept) {
      kept = New<ExchangeCount>();
      Counts.Set(item.Id, kept);
    }
    const int period = PeriodOf(item, today);
    if (kept->Period != period) {
      kept->Period = period;
      kept->Count = 0;
    }
    kept->Count += count;
  }
};
DEFINE_RECORD(Exchanges);

/// Every player's votes, by candidate.
struct PollingVotes : RefCounted {
  Map<int, int> Votes;
  RECORD(PollingVotes, Votes);
};
DEFINE_RECORD(PollingVotes);

bool OwnsCard(const Account& account, int cardId) { return cardId == 0 || account.User()->Cards().ContainsKey(cardId); }

/// The card without which the offer is closed, or 0.
int ConditionCardOf(const ExchangeItemMaster& item) {
  switch (item.RewardCategory) {
    case RewardCategory::ClubItem: return ClubItemMaster::Get(item.RewardId)->ConditionCardId;
    case RewardCategory::Honor: return HonorMaster::Get(item.RewardId)->ConditionCardId;
    case RewardCategory::Cloth: return ClothMaster::Get(item.RewardId)->SourceCardId;
    case RewardCategory::BirthdayFlower: return MapBirthdayFlowerMaster::Get(item.RewardId)->RequiredCardId;
    default: return 0;
  }
}

/// How many more of the reward the account can take: a card fills its stack, what is owned once is owned once.
int RoomForReward(const Account& account, const ExchangeItemMaster& item) {
  const auto& user = *account.User();
  const int id = item.RewardId;
  switch (item.RewardCategory) {
    case RewardCategory::Card: {
      const auto card = CardMaster::Get(id);
      const auto owned = user.Cards().GetValueOrDefault(id);
      if (!owned) return card->MaxStackCount() + 1;
      return card->MaxStackCount() - (owned->StackCount + user.DuplicateCards().GetValueOrDefault(id));
    }
    case RewardCategory::ClubItem: return user.ClubItems().ContainsKey(id) ? 0 : 1;
    case RewardCategory::Music: return user.Musics().Contains(id) ? 0 : 1;
    case RewardCategory::Stamp: return user.Stamps().Contains(id) ? 0 : 1;
    case RewardCategory::Honor: return user.Honors().Contains(id) ? 0 : 1;
    case RewardCategory::Cloth: return user.Clothes().Contains(id) ? 0 : 1;
    case RewardCategory::Movie: return user.Movies().Contains(id) ? 0 : 1;
    default: return std::numeric_limits<int>::max();
  }
}

/// What is left of the offer for the account this period.
int RemainingFor(const Account& account, const ExchangeItemMaster& item) {
  const int taken = account.Get<Exchanges>()->CountNow(item, account.CurrentCall().Today());
  const int limit = item.ExchangeCount == 0 ? std::numeric_limits<int>::max() : item.ExchangeCount - taken;
  return std::min(limit, RoomForReward(account, item));
}

/// Refuses an offer that is closed to the account now, or a count that it does not allow, and takes the costs.
void TakeExchange(Call& call, const Account& me, const ExchangeItemMaster& item, int count) {
  const auto shop = item.Exchange();
  Require(count >= 1 && item.IsValidTerm(call.Now()), ApiStatusCode::DataError);
  // An offer opens once those before it are sold out.
  for (const int before : item.PrerequisiteItems) {
    const auto previous = ExchangeItemMaster::GetOrDefault(before);
    if (!previous || previous->Exchange()->Id != shop->Id || !previous->IsValidTerm(call.Now())) continue;
    Require(RemainingFor(me, *previous) <= 0, ApiStatusCode::ConditionNotSatisfied);
  }
  Require(OwnsCard(me, ConditionCardOf(item)), ApiStatusCode::ConditionNotSatisfied);
  Require(count <= RemainingFor(me, item), ApiStatusCode::LimitExceed);
  // Counted in 64 bits: a count whose price or reward passes what a stock can hold is refused, not wrapped round.
  constexpr std::int64_t Most = std::numeric_limits<int>::max();
  Require(std::int64_t{item.RewardAmount} * count <= Most, ApiStatusCode::LimitExceed);
  for (const auto& cost : item.GetRequiredStocks()) {
    const std::int64_t price = std::int64_t{cost.Amount} * count;
    Require(price <= Most, ApiStatusCode::StockNotEnough);
    SpendStock(me, cost.StockId, static_cast<int>(price));
  }
  me.Get<Exchanges>()->Add(item, call.Today(), count);
  if (shop->IsPollingPlace) call.Common<PollingVotes>()->Votes.GetOrAdd(item.Id) += count;
}

}  // namespace

HANDLE(IExchangeService, GetLimitExchangeCountAsync) {
  const auto exchanges = call.Me().Get<Exchanges>();
  Map<int, int> counts;
  for (const auto& [id, record] : exchanges->Counts) {
    const auto item = ExchangeItemMaster::GetOrDefault(id);
    if (!item) continue;
    if (const int count = exchanges->CountNow(*item, call.Today()); count > 0) counts.Set(id, count);
  }
  return counts;
}

HANDLE(IExchangeService, ExchangeAsync, int exchangeItemId, int exchangeCount) {
  const Account me = call.Me();
  const auto item = ExchangeItemMaster::GetOrDefault(exchangeItemId);
  Require(item && item->RewardCategory != RewardCategory::BirthdayFlower, ApiStatusCode::DataError);
  TakeExchange(call, me, *item, exchangeCount);
  const auto shop = item->Exchange();
  if (shop->DeliveryEffectId > 0) {
    ScheduleDelivery(me, Reward::Create(item->RewardCategory, item->RewardId, item->RewardAmount * exchangeCount),
                     std::string(shop->Name) + "の交換品です", shop->DeliveryDate);
  } else {
    Grant(me, item->RewardCategory, item->RewardId, item->RewardAmount * exchangeCount);
  }
  return me.Changes();
}

HANDLE(IExchangeService, GetPollingNumberAsync) { return call.Common<PollingVotes>()->Votes; }

namespace {

/// The open offer that sells one of the reward for its price; a thing that no offer sells now is refused.
Ref<ExchangeItemMaster> OfferSelling(Call& call, RewardCategory category, int rewardId) {
  const auto item = ExchangeItemMaster::FirstOrDefault([&](const auto& row) {
    return row->RewardCategory == category && row->RewardId == rewardId && row->RewardAmount == 1 &&
           row->IsValidTerm(call.Now());
  });
  Require(item != nullptr, ApiStatusCode::DataError);
  return item;
}

}  // namespace

HANDLE(IBirthdayService, PurchaseBirthdayFlowerAsync, int flowerId, NullableString comment) {
  const Account me = call.Me();
  const auto item = OfferSelling(call, RewardCategory::BirthdayFlower, flowerId);
  RequireAcceptable(comment, CommonValueType::BirthdayFlowerCommentMaxLength);
  TakeExchange(call, me, *item, 1);
  Grant(me, RewardCategory::BirthdayFlower, flowerId);
  me.Get<FlowerComments>()->Comments.Set(flowerId, comment);
  const auto flower = MapBirthdayFlowerMaster::Get(flowerId);
  if (item->Exchange()->DeliveryEffectId > 0 && flower->BonusRewardId > 0) {
    ScheduleDelivery(me, Reward::Create(flower->BonusCategory, flower->BonusRewardId, flower->BonusRewardAmount),
                     "フラスタのおまけです", item->Exchange()->DeliveryDate);
  }
  return me.Changes();
}

/// A costume is bought at the price of the offer that sells it, once: one that the player owns is refused, and so is
/// one whose card the player lacks when the offer asks for it.
HANDLE(ICharacterService, PurchaseClothAsync, int clothId) {
  const Account me = call.Me();
  Require(ClothMaster::ContainsKey(clothId), ApiStatusCode::DataError);
  const auto item = OfferSelling(call, RewardCategory::Cloth, clothId);
  TakeExchange(call, me, *item, 1);
  Grant(me, RewardCategory::Cloth, clothId);
  return me.Changes();
}

CONTROL_COMMAND(UnownBirthdayFlower,
                "flower-unown FLOWER (the last one signed in may buy the flower again; what it cost and its bonus "
                "stay theirs)") {
  Require(arguments.Any());
  const int flowerId = ParseInt(arguments[0]);
  Require(MapBirthdayFlowerMaster::ContainsKey(flowerId));
  const Account account = call.LastSignedIn();
  const bool owned = account.User()->Inventory->BirthdayFlowers.Remove(flowerId);
  account.Get<FlowerComments>()->Comments.Remove(flowerId);
  for (const auto& item : ExchangeItemMaster::Where([&](const auto& row) {
         return row->RewardCategory == RewardCategory::BirthdayFlower && row->RewardId == flowerId;
       })) {
    account.Get<Exchanges>()->Counts.Remove(item->Id);
  }
  return owned ? "unowned" : "not owned";
}

CONTROL_COMMAND(ForgetExchange,
                "exchange-forget ITEM (the last one signed in may take that offer again; what it cost and gave stays "
                "theirs)") {
  Require(arguments.Any());
  const auto item = ExchangeItemMaster::GetOrDefault(ParseInt(arguments[0]));
  Require(item != nullptr);
  return call.LastSignedIn().Get<Exchanges>()->Counts.Remove(item->Id) ? "forgotten" : "never taken";
}

// Other players' votes, so that a gauge has something to show.
CONTROL_COMMAND(Votes, "votes ITEM COUNT") {
  call.Common<PollingVotes>()->Votes.GetOrAdd(ExchangeItemMaster::Get(ParseInt(arguments[0]))->Id) +=
      ParseInt(arguments[1]);
  return ToString(call.Common<PollingVotes>()->Votes[ParseInt(arguments[0])]);
}

}  // namespace DevServer
