#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/live/live_records.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/tower_service.h"
#include "shared/services/user_response.h"

namespace DevServer {
namespace {

/// A floor's live that has been started and not yet reported.
struct TowerPlay : RefCounted {
  std::int64_t PlayIdx = 0;
  Ref<TowerStartRequest> Request;
  RECORD(TowerPlay, PlayIdx, Request);
};

/// How the player stands with every tower: the best score of each floor, and the deck kept for each.
struct Towers : RefCounted {
  /// Tower id to floor order to the best score.
  Map<int, Map<int, int>> HighScores;
  /// Tower id to the card of each slot, 0 for an empty one.
  Map<int, Array<int>> Decks;
  std::int64_t LastPlayIdx = 0;
  /// One floor is played at a time; a new start gives up the one before.
  Ref<TowerPlay> Current;
  RECORD(Towers, HighScores, Decks, LastPlayIdx, Current);
};
DEFINE_RECORD(TowerPlay);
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

/// A deck may hold only the player's own cards, each once, that the tower admits.
void RequireDeck(const Account& me, const Ref<TowerMaster>& tower, const Array<int>& cardIds) {
  const auto user = me.User();
  Set<int> seen;
  Require(cardIds.All([&](int cardId) {
    if (cardId == 0) return true;
    return user->Cards().ContainsKey(cardId) && seen.Add(cardId) && tower->IsAvailable(CardMaster::Get(cardId));
  }));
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

/// The deck as it can be played now: a slot whose card the player no longer has, or that the tower has stopped
/// admitting since the deck was stored, is answered empty, so that the deck select shows the deck that a start takes;
/// a deck left with no card at all is answered as none, which the deck select fills with its recommendation.
HANDLE(ITowerService, GetDeckContentAsync, int towerId) {
  const auto tower = TowerInTerm(call, towerId);
  const auto user = call.Me().User();
  const Array<int> playable = call.Me().Get<Towers>()->Decks.GetValueOrDefault(towerId).Select([&](int cardId) {
    const auto card = CardMaster::GetOrDefault(cardId);
    return card && user->Cards().ContainsKey(cardId) && tower->IsAvailable(card) ? cardId : 0;
  });
  return playable.Any([](int cardId) { return cardId != 0; }) ? playable : Array<int>();
}

/// An empty list forgets the deck, so that the recommendation stands for it again.
HANDLE(ITowerService, ModifyDeckContentAsync, int towerId, Array<int> cardIds) {
  const auto tower = TowerInTerm(call, towerId);
  Require(cardIds.IsEmpty() || cardIds.Count() == TowerStartRequest::CardCount);
  RequireDeck(call.Me(), tower, cardIds);
  const auto towers = call.Me().Get<Towers>();
  if (cardIds.IsEmpty()) {
    towers->Decks.Remove(towerId);
  } else {
    towers->Decks.Set(towerId, cardIds);
  }
}

/// A floor opens once every floor below it is cleared, and plays one of its own songs with the cards of the deck.
HANDLE(ITowerService, StartAsync, Ref<TowerStartRequest> request) {
  Require(request != nullptr);
  const auto tower = TowerInTerm(call, request->TowerId);
  const auto stage = TowerStageMaster::GetOrDefault({tower->Id, request->Order});
  Require(stage != nullptr);
  const auto towers = call.Me().Get<Towers>();
  Require(request->Order <= ClearedOrder(tower, towers->HighScores.GetValueOrDefault(tower->Id)) + 1);
  const auto chart = ChartMaster::GetOrDefault(request->ChartId);
  Require(chart && chart->IsValid() && stage->MusicsPrimaryKey.Contains(chart->MusicPrimaryKey));
  Require(request->CardIds.Count() == TowerStartRequest::CardCount && request->CardIds.Any([](int id) { return id; }));
  RequireDeck(call.Me(), tower, request->CardIds);
  const auto play = New<TowerPlay>();
  play->PlayIdx = ++towers->LastPlayIdx;
  play->Request = request;
  towers->Current = play;
  return play->PlayIdx;
}

/// Keeps the floor's best score and pays its rewards the first time that it is cleared. Only the open play is taken,
/// and only once. A floor played out of order is refused at its start.
HANDLE(ITowerService, FinishAsync, Ref<LiveFinishRequest> request) {
  Require(request != nullptr);
  const Account me = call.Me();
  const auto towers = me.Get<Towers>();
  const Ref<TowerPlay> open = towers->Current;
  Require(open && open->PlayIdx == request->PlayIdx, ApiStatusCode::LiveAlreadyEnded);
  towers->Current = nullptr;
  const auto& start = *open->Request;
  const auto tower = TowerInTerm(call, start.TowerId);
  const auto stage = TowerStageMaster::Get({tower->Id, start.Order});

  const auto live = New<LiveStartRequest>();
  live->SetChartIds({start.ChartId});
  live->AssistStatus = start.AssistStatus;
  const DeckCeiling ceiling = AllStarCeiling(*me.User(), start.CardIds, tower);
  const JudgedPlay play(*live, request, ceiling.Power, ceiling.NoteMultiplier, {ReadChartNotes(call, start.ChartId)});

  const int score = request->ScoreData.Score;
  int& best = towers->HighScores.GetOrAdd(tower->Id).GetOrAdd(stage->Order);
  // The best score below the target says that the floor has never been cleared, and so never paid.
  if (best < stage->TargetScore && score >= stage->TargetScore) {
    for (const auto& reward : stage->Rewards()) Grant(me, reward->ToReward());
  }
  best = std::max(best, score);
  const auto records = RecordPlay(me, play);
  return std::pair{me.Changes(), records.GetValueOrDefault(start.ChartId)};
}

CONTROL_COMMAND(SetTowerScore, "tower-score TOWER ORDER SCORE") {
  call.LastSignedIn()
      .Get<Towers>()
      ->HighScores.GetOrAdd(ParseInt(arguments[0]))
      .Set(ParseInt(arguments[1]), ParseInt(arguments[2]));
  return "";
}

/// The stored deck's card ids, or "recommended" when none is stored.
CONTROL_COMMAND(TowerDeck, "tower-deck TOWER") {
  const auto deck = call.LastSignedIn().Get<Towers>()->Decks.GetValueOrDefault(ParseInt(arguments[0]));
  return deck.IsEmpty() ? std::string("recommended") : Join(" ", deck);
}

}  // namespace DevServer
