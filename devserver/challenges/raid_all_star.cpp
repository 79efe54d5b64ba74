#include "devserver/accounts/rewards.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "devserver/live/live_records.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/user_response.h"

namespace DevServer {
namespace {

/// The all-star deck that the player keeps for each raid event.
struct RaidAllStarDecks : RefCounted {
  /// Event id to the card of each slot, 0 for an empty one.
  Map<int, Array<int>> Decks;
  RECORD(RaidAllStarDecks, Decks);
};
DEFINE_RECORD(RaidAllStarDecks);

/// An all-star boss's live that has been paid for and not yet reported.
struct RaidAllStarPlay : RefCounted {
  std::int64_t PlayIdx = 0;
  Ref<RaidAllStarSoloLiveStartRequest> Request;
  RECORD(RaidAllStarPlay, PlayIdx, Request);
};

/// One all-star live is played at a time. Its challenge is paid at its start and stays paid however the live ends, as
/// the player who retires from it is told: nothing that the server sees after the start gives it back. The play stays
/// open until its finish or the next start, across sign-ins, so that a finish sent again after a relaunch is counted.
struct RaidAllStarPlays : RefCounted {
  std::int64_t LastPlayIdx = 0;
  Ref<RaidAllStarPlay> Current;
  /// How many lives have been reported, each paid for and counted once.
  int ReportedCount = 0;
  RECORD(RaidAllStarPlays, LastPlayIdx, Current, ReportedCount);
};
DEFINE_RECORD(RaidAllStarPlay);
DEFINE_RECORD(RaidAllStarPlays);

void RequireRaidInTerm(const Call& call, int eventId) {
  const auto event = EventMaster::GetOrDefault(eventId);
  Require(event && event->Type == EventType::Raid);
  Require(event->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
}

}  // namespace

HANDLE(IEventRaidService, GetRaidAllStarDeckContentAsync, int eventId) {
  RequireRaidInTerm(call, eventId);
  return call.Me().Get<RaidAllStarDecks>()->Decks.GetValueOrDefault(eventId);
}

/// Any of the player's own cards, each once; an empty list forgets the deck, so that the recommendation stands for it.
HANDLE(IEventRaidService, ModifyRaidAllStarDeckContentAsync, int eventId, Array<int> cardIds) {
  RequireRaidInTerm(call, eventId);
  Require(cardIds.IsEmpty() || cardIds.Count() == RaidAllStarSoloLiveStartRequest::CardCount);
  const auto user = call.Me().User();
  Set<int> seen;
  Require(cardIds.All([&](int id) { return id == 0 || (user->Cards().ContainsKey(id) && seen.Add(id)); }));
  const auto decks = call.Me().Get<RaidAllStarDecks>();
  if (cardIds.IsEmpty()) {
    decks->Decks.Remove(eventId);
  } else {
    decks->Decks.Set(eventId, cardIds);
  }
}

/// An all-star boss of a raid in term, within its own term, fought with the player's own cards each once for the
/// event's item: one challenge costs the event's amount per use.
HANDLE(IEventRaidService, StartRaidAllStarSoloLiveAsync, Ref<RaidAllStarSoloLiveStartRequest> request) {
  Require(request != nullptr);
  const auto boss = RaidBossMaster::GetOrDefault(request->EventAggregationId);
  Require(boss != nullptr);
  const auto group = RaidSpecialBossMaster::GetByBossId(boss->AggregationPrimaryKey);
  Require(group && group->RaidType == RaidType::AllStarRaid);
  RequireRaidInTerm(call, boss->EventId);
  const auto event = EventMaster::Get(boss->EventId);
  // Once the event stops taking lives, a challenge would be paid for and deal nothing.
  Require(boss->IsValidTerm(call.Now()) && call.Now() < event->ReceptionCloseDate, ApiStatusCode::TermsNotValid);
  const auto chart = ChartMaster::GetOrDefault(request->ChartId);
  Require(chart && chart->IsValid());
  Require(request->CardIds.Count() == RaidAllStarSoloLiveStartRequest::CardCount &&
          request->CardIds.Any([](int id) { return id != 0; }));
  const auto user = call.Me().User();
  Set<int> seen;
  Require(request->CardIds.All([&](int id) { return id == 0 || (user->Cards().ContainsKey(id) && seen.Add(id)); }));

  Require(event->StockId > 0 && event->StockAmountPerUse > 0);
  SpendStock(call.Me(), event->StockId, event->StockAmountPerUse);
  // The play before, if still open, is given up: its challenge stays paid, and it can no longer be reported.
  const auto plays = call.Me().Get<RaidAllStarPlays>();
  plays->Current = New<RaidAllStarPlay>();
  plays->Current->PlayIdx = ++plays->LastPlayIdx;
  plays->Current->Request = request;
  const auto answer = New<LiveStartResponse>();
  answer->PlayIdx = plays->Current->PlayIdx;
  answer->AffectedStocks = call.Me().Changes()->Stocks;
  return answer;
}

/// The score wears the boss down as a solo raid live's does, and earns the event's points. Only the open play is
/// taken, and only once.
HANDLE(IEventRaidService, FinishRaidAllStarLiveAsync, Ref<LiveFinishRequest> request) {
  Require(request != nullptr);
  const Account me = call.Me();
  const auto plays = me.Get<RaidAllStarPlays>();
  const Ref<RaidAllStarPlay> open = plays->Current;
  Require(open && open->PlayIdx == request->PlayIdx, ApiStatusCode::LiveAlreadyEnded);
  plays->Current = nullptr;
  ++plays->ReportedCount;
  const auto& start = *open->Request;
  const auto boss = RaidBossMaster::Get(start.EventAggregationId);

  const auto live = New<LiveStartRequest>();
  live->SetChartIds({start.ChartId});
  live->SetEventAggregationId(boss->AggregationPrimaryKey);
  live->AssistStatus = start.AssistStatus;
  const DeckCeiling ceiling = AllStarCeiling(*me.User(), start.CardIds, boss);
  const JudgedPlay play(*live, request, ceiling.Power, ceiling.NoteMultiplier, {ReadChartNotes(call, start.ChartId)});
  const auto records = RecordPlay(me, play);

  // The challenge was paid at the start, once.
  LiveResult earned;
  EarnEventPoints(me, *live, call.Now(), request->ScoreData.Score, /*spent=*/1, earned);
  const auto answer = New<RaidAllStarLiveResult>();
  answer->Rewards = earned.Rewards;
  answer->ClearInfo = records.GetValueOrDefault(start.ChartId);
  answer->EventData = earned.EventData;
  answer->EventAggregationId = boss->AggregationPrimaryKey;
  answer->Inventory = me.Changes();
  return answer;
}

CONTROL_COMMAND(OpenRaidAllStarPlay,
                "raid-all-star-play [reported] (the last signed-in player's all-star live paid "
                "for and not yet reported: \"open PLAY_IDX\" or \"none\"; with reported, how many lives were "
                "reported)") {
  const auto plays = call.LastSignedIn().Get<RaidAllStarPlays>();
  if (arguments.FirstOrDefault() == "reported") return std::to_string(plays->ReportedCount);
  const Ref<RaidAllStarPlay> open = plays->Current;
  if (!open) return "none";
  return Format("open {0}", open->PlayIdx);
}

/// The all-star deck that the player keeps for a raid event, or "recommended" when none is stored.
CONTROL_COMMAND(RaidAllStarDeck, "raid-all-star-deck EVENT") {
  const auto deck = call.LastSignedIn().Get<RaidAllStarDecks>()->Decks.GetValueOrDefault(ParseInt(arguments[0]));
  return deck.IsEmpty() ? std::string("recommended") : Join(" ", deck);
}

}  // namespace DevServer
