#include "devserver/frame/handlers.h"
#include "engine/core/numbers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/tower_master.h"
#include "shared/services/tower_service.h"

namespace DevServer {
namespace {

/// How the player stands with every tower: the best score of each floor, and the deck kept for each.
struct Towers : RefCounted {
  /// Tower id to floor order to the best score.
  Map<int, Map<int, int>> HighScores;
  /// Tower id to the card of each slot, 0 for an empty one.
  Map<int, Array<int>> Decks;
  RECORD(Towers, HighScores, Decks);
};
DEFINE_RECORD(Towers);

Ref<TowerMaster> TowerInTerm(const Call& call, int towerId) {
  const auto tower = TowerMaster::GetOrDefault(towerId);
  Require(tower != nullptr);
  Require(tower->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  return tower;
}

/// The floors are climbed in order: the furthest cleared is the last of the unbroken run from the first floor.
int ClearedOrder(const Ref<TowerMaster>& tower, const Map<int, int>& scores) {
  int cleared = 0;
  for (const auto& stage : TowerStageMaster::Where([&](const auto& s) { return s->TowerPrimaryKey == tower->Id; })) {
    if (scores.GetValueOrDefault(stage->Order) < stage->TargetScore) break;
    cleared = stage->Order;
  }
  return cleared;
}

}  // namespace

HANDLE(ITowerService, GetStatusAsync) {
  const auto towers = call.Me().Get<Towers>();
  Map<int, int> status;
  for (const auto& tower : TowerMaster::GetList()) {
    if (!tower->IsValidTerm(call.Now())) continue;
    status.Set(tower->Id, ClearedOrder(tower, towers->HighScores.GetValueOrDefault(tower->Id)));
  }
  return status;
}

HANDLE(ITowerService, GetHighScoresAsync, int towerId) {
  TowerInTerm(call, towerId);
  return call.Me().Get<Towers>()->HighScores.GetValueOrDefault(towerId);
}

HANDLE(ITowerService, GetDeckContentAsync, int towerId) {
  TowerInTerm(call, towerId);
  return call.Me().Get<Towers>()->Decks.GetValueOrDefault(towerId);
}

/// An empty list forgets the deck, so that the recommendation stands for it again.
HANDLE(ITowerService, ModifyDeckContentAsync, int towerId, Array<int> cardIds) {
  const auto tower = TowerInTerm(call, towerId);
  const auto user = call.Me().User();
  Require(cardIds.IsEmpty() || cardIds.Count() == TowerStartRequest::CardCount);
  Set<int> seen;
  Require(cardIds.All([&](int cardId) {
    if (cardId == 0) return true;
    return user->Cards().ContainsKey(cardId) && seen.Add(cardId) && tower->IsAvailable(CardMaster::Get(cardId));
  }));
  const auto towers = call.Me().Get<Towers>();
  if (cardIds.IsEmpty()) {
    towers->Decks.Remove(towerId);
  } else {
    towers->Decks.Set(towerId, cardIds);
  }
}

CONTROL_COMMAND(SetTowerScore, "tower-score TOWER ORDER SCORE") {
  call.LastSignedIn()
      .Get<Towers>()
      ->HighScores.GetOrAdd(ParseInt(arguments[0]))
      .Set(ParseInt(arguments[1]), ParseInt(arguments[2]));
  return "";
}

}  // namespace DevServer
