#include "devserver/challenges/raid_all_star.h"

#include "devserver/accounts/rewards.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "devserver/live/live_records.h"
#include "engine/serialization/message_pack.h"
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
  /// What the challenge took, by stock id: the event's item, and those that stood in for it.
  Map<int, int> Paid;
  /// The game has asked for something else since the start: the player retired from the live, whose pause popup
  /// said that what it took does not come back. A game killed in the live asks nothing more until its next launch.
  bool IsRetired = false;
  /// The game asked for the start again with its token: the answer may never have reached it whole, and a player who
  /// then went elsewhere never played the live, so what follows is not taken for a retire.
  bool IsStartAskedAgain = false;
  RECORD(RaidAllStarPlay, PlayIdx, Request, Paid, IsRetired, IsStartAskedAgain);
};

/// One all-star live is played at a time. A new start gives up the one before, whose challenge stays spent, as the
/// player who retires from it is told; a sign-in gives back the challenge of a live that the last launch never
/// reported, unless the player retired from it.
struct RaidAllStarPlays : RefCounted {
  std::int64_t LastPlayIdx = 0;
  Ref<RaidAllStarPlay> Current;
  /// How many lives have been reported, each paid for and counted once.
  int ReportedCount = 0;
  RECORD(RaidAllStarPlays, LastPlayIdx, Current, ReportedCount);
};
DEFINE_RECORD(RaidAllStarPlay);
DEFINE_RECORD(RaidAllStarPlays);

/// Whether a call says nothing of the open live: its start's own, and a launch's before its sign-in (which may carry
/// the session of the launch before, as one that went back to the title does).
bool IsAsideFromPlay(const Call& call) {
  return call.Operation == "IEventRaidService/StartRaidAllStarSoloLiveAsync" ||
         call.Operation.starts_with("IInitService/") || call.Operation.starts_with("ILoginService/");
}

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
  const Map<int, int> held = user->Stocks();
  SpendStock(call.Me(), event->StockId, event->StockAmountPerUse);
  const auto plays = call.Me().Get<RaidAllStarPlays>();
  plays->Current = New<RaidAllStarPlay>();
  plays->Current->PlayIdx = ++plays->LastPlayIdx;
  plays->Current->Request = request;
  for (const auto& [stockId, amount] : user->Stocks()) {
    const int taken = held.GetValueOrDefault(stockId) - amount;
    if (taken > 0) plays->Current->Paid.Set(stockId, taken);
  }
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
  EarnEventPoints(me, *live, request->ScoreData.Score, /*spent=*/1, earned);
  const auto answer = New<RaidAllStarLiveResult>();
  answer->Rewards = earned.Rewards;
  answer->ClearInfo = records.GetValueOrDefault(start.ChartId);
  answer->EventData = earned.EventData;
  answer->EventAggregationId = boss->AggregationPrimaryKey;
  answer->Inventory = me.Changes();
  return answer;
}

/// A live is played without a call, from the start's answer to its finish, which closes the play: any other call of
/// the player's while it is open comes after the player left it. An answer that a request token repeats runs no
/// handler and no hook, nor does a refused call.
ON_EVERY_ANSWER(NoteRaidAllStarRetire) {
  const Ref<RaidAllStarPlay> open = account.Get<RaidAllStarPlays>()->Current;
  if (open && !open->IsStartAskedAgain && !IsAsideFromPlay(call)) open->IsRetired = true;
}

/// A start asked again is one whose answer the game may not have read: three answers that came spoilt leave the player
/// on the deck select, free to go back to the bosses without having played. In doubt the challenge comes back at the
/// next sign-in, as a killed live's does.
ON_EVERY_REPEAT(NoteRaidAllStarStartAskedAgain) {
  if (call.Operation != "IEventRaidService/StartRaidAllStarSoloLiveAsync") return;
  const Ref<RaidAllStarPlay> open = account.Get<RaidAllStarPlays>()->Current;
  const auto repeated = MessagePack::Deserialize<Ref<LiveStartResponse>>(answer);
  if (open && !open->IsRetired && repeated && repeated->PlayIdx == open->PlayIdx) open->IsStartAskedAgain = true;
}

void GiveBackRaidAllStarPlay(const Account& account) {
  const Ref<RaidAllStarPlay> open = std::exchange(account.Get<RaidAllStarPlays>()->Current, nullptr);
  if (!open || open->IsRetired) return;
  for (const auto& [stockId, amount] : open->Paid)
    SetStock(account, stockId, account.User()->Stocks().GetValueOrDefault(stockId) + amount);
}

CONTROL_COMMAND(OpenRaidAllStarPlay,
                "raid-all-star-play [reported] (the last signed-in player's all-star live paid "
                "for and not reported: \"open PLAY_IDX\", \"open PLAY_IDX retired\" or \"none\"; "
                "with reported, how many lives were reported)") {
  const auto plays = call.LastSignedIn().Get<RaidAllStarPlays>();
  if (arguments.FirstOrDefault() == "reported") return std::to_string(plays->ReportedCount);
  const Ref<RaidAllStarPlay> open = plays->Current;
  if (!open) return "none";
  return Format("open {0}{1}", open->PlayIdx, open->IsRetired ? " retired" : "");
}

/// The all-star deck that the player keeps for a raid event, or "recommended" when none is stored.
CONTROL_COMMAND(RaidAllStarDeck, "raid-all-star-deck EVENT") {
  const auto deck = call.LastSignedIn().Get<RaidAllStarDecks>()->Decks.GetValueOrDefault(ParseInt(arguments[0]));
  return deck.IsEmpty() ? std::string("recommended") : Join(" ", deck);
}

}  // namespace DevServer
