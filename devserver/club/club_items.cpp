// Club items: buying one, raising its level, choosing its variant and marking it as a favourite. Each call is judged
// against the item as the account holds it now: a raise pays the price of the level it reaches and can never skip
// one, and a variant must have been reached.

#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/story/episode_conditions.h"
#include "game/masters/club/club_item_master.h"
#include "shared/services/club_service.h"

namespace DevServer {
namespace {

/// The account's own record of the item, or a refusal when it has none.
Ref<ClubItem> OwnItem(const Account& me, int clubItemId) {
  const auto item = me.User()->ClubItems().GetValueOrDefault(clubItemId);
  Require(item != nullptr, ApiStatusCode::DataError);
  return item;
}

}  // namespace

HANDLE(IClubService, BuyItemAsync, int clubItemId) {
  const Account& me = call.Me();
  const auto master = ClubItemMaster::GetOrDefault(clubItemId);
  Require(master != nullptr, ApiStatusCode::DataError);
  Require(master->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);

  auto& items = me.User()->ClubItems();
  const int level = items.ContainsKey(clubItemId) ? items[clubItemId]->Level : 0;
  const auto next = master->GetDetail(level + 1);
  Require(next != nullptr, ApiStatusCode::LimitExceed);
  Require(next->Conditions().All([&](const auto& condition) { return Meets(*me.User(), *condition, 0); }),
          ApiStatusCode::ConditionNotSatisfied);
  for (const auto& cost : next->GetRequiredStocks()) SpendStock(me, cost.StockId, cost.Amount);

  if (!items.ContainsKey(clubItemId)) {
    const auto bought = New<ClubItem>();
    bought->Id = clubItemId;
    items.Add(clubItemId, bought);
  }
  const Ref<ClubItem> item = items[clubItemId];
  item->Level = level + 1;
  me.Changes()->ClubItems.Set(clubItemId, item);

  const auto answer = New<BuyClubItemResponse>();
  answer->Item = item;
  answer->Stocks = me.Changes()->Stocks;
  return answer;
}

HANDLE(IClubService, SetEffectTypeAsync, int clubItemId, int effectIndex) {
  const Ref<ClubItem> item = OwnItem(call.Me(), clubItemId);
  Require(effectIndex >= 0 && effectIndex <= item->MaxEffectIndex(), ApiStatusCode::ConditionNotSatisfied);
  item->EffectIndex = effectIndex;
}

HANDLE(IClubService, SetItemFavoriteAsync, int clubItemId, bool isFavorite) {
  OwnItem(call.Me(), clubItemId)->IsFavorite = isFavorite;
}

}  // namespace DevServer

namespace DevServer {

CONTROL_COMMAND(SetClubItemLevel, "club-item-level ITEM_ID LEVEL (of an item that the last signed-in player holds)") {
  Require(arguments.Count() == 2);
  const Ref<ClubItem> item = OwnItem(call.LastSignedIn(), ParseInt(arguments[0]));
  item->Level = ParseInt(arguments[1]);
  return std::to_string(item->Level);
}

CONTROL_COMMAND(SetClubItemFavorite, "club-item-favorite ITEM_ID 0|1 (of an item that the last signed-in player holds)") {
  Require(arguments.Count() == 2 && (arguments[1] == "0" || arguments[1] == "1"));
  const Ref<ClubItem> item = OwnItem(call.LastSignedIn(), ParseInt(arguments[0]));
  item->IsFavorite = arguments[1] == "1";
  return arguments[1];
}

CONTROL_COMMAND(SetClubItemEffect, "club-item-effect ITEM_ID INDEX (of an item that the last signed-in player holds)") {
  Require(arguments.Count() == 2);
  const Ref<ClubItem> item = OwnItem(call.LastSignedIn(), ParseInt(arguments[0]));
  const int index = ParseInt(arguments[1]);
  Require(index >= 0 && index <= item->MaxEffectIndex());
  item->EffectIndex = index;
  return std::to_string(index);
}

}  // namespace DevServer
