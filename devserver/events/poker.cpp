// The poker event's tables: a hand of playing cards that the player's lives deal one card at a time from a shuffled
// deck, the bet that the lives add to, the coins that a full hand wins, and folds.

#include "devserver/events/event_schedule.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "devserver/gacha/draw_chance.h"
#include "devserver/live/live_plays.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/poker_masters.h"
#include "shared/logic/event_poker.h"
#include "shared/services/event_poker_service.h"

namespace DevServer {
namespace {

/// The player's hand in one poker event.
struct PokerTable : RefCounted {
  Array<Ref<EventTrump>> Cards;
  /// What the lives of this hand have bet, with the coins of its character hands.
  int TotalPoint = 0;
  /// What the last live added to the bet.
  int LastGetPoint = 0;
  /// The hand is full and its coins have been paid: the next live or look deals a new one.
  bool IsPaid = false;
  RECORD(PokerTable, Cards, TotalPoint, LastGetPoint, IsPaid);
};
DEFINE_RECORD(PokerTable);

struct PokerTables : RefCounted {
  /// By event.
  Map<int, Ref<PokerTable>> Tables;
  /// Cards that the next deals take first, as `poker-deal` sets them, before the shuffled deck.
  Array<Ref<EventTrump>> Planned;
  RECORD(PokerTables, Tables, Planned);
};
DEFINE_RECORD(PokerTables);

Ref<PokerTable> TableOf(const Account& account, int eventId) {
  auto& table = account.Get<PokerTables>()->Tables.GetOrAdd(eventId);
  if (!table) table = New<PokerTable>();
  return table;
}

bool Holds(const Array<Ref<EventTrump>>& cards, const EventTrump& card) {
  return cards.Any([&](const Ref<EventTrump>& held) { return held->Number == card.Number && held->Suit == card.Suit; });
}

/// One card that the hand does not hold yet.
Ref<EventTrump> Deal(const Account& account, const Array<Ref<EventTrump>>& held) {
  auto& planned = account.Get<PokerTables>()->Planned;
  while (planned.Any()) {
    const Ref<EventTrump> card = planned.First();
    planned.RemoveAt(0);
    if (!Holds(held, *card)) return card;
  }
  Array<Ref<EventTrump>> deck;
  for (const auto& row : TrumpMaster::GetList()) {
    const auto card = New<EventTrump>();
    card->Number = row->Id;
    card->Suit = row->Suit;
    if (!Holds(held, *card)) deck.Add(card);
  }
  Require(deck.Any(), ApiStatusCode::DataError);
  return DrawChance().Pick(deck);
}

/// A fresh hand opens with its fixed cards and no bet.
void NewHand(const Account& account, PokerTable& table) {
  table.Cards.Clear();
  for (int i = 0; i < EventPoker::FixedCardNum; ++i) table.Cards.Add(Deal(account, table.Cards));
  table.TotalPoint = 0;
  table.LastGetPoint = 0;
  table.IsPaid = false;
}

/// The table as the player finds it: a paid hand has made way for a new one.
Ref<PokerTable> OpenTable(const Account& account, int eventId) {
  const auto table = TableOf(account, eventId);
  if (table->Cards.IsEmpty() || table->IsPaid) NewHand(account, *table);
  return table;
}

int CoinAggregationId(const EventMaster& event) {
  const auto coins = event.GetAggregationOrDefault(EventAggregationType::EngineSpecific);
  Require(coins != nullptr, ApiStatusCode::DataError);
  return coins->Id;
}

/// A live adds its points to the bet and deals a card; character hands that the card completes add their coins to the
/// bet, and a full hand wins the bet times its hand's multiplier in coins, once.
void AfterLive(const Account& account, const EventMaster& event, int earned, int /*boosted*/, DateTime /*startedAt*/) {
  const auto table = OpenTable(account, event.Id);
  if (table->Cards.Count() >= EventPoker::UserCardNum) NewHand(account, *table);
  table->Cards.Add(Deal(account, table->Cards));
  int coins = 0;
  for (const auto& hand : EventPoker::CalculateCharacterHands(table->Cards)) coins += hand->CoinAmount;
  table->LastGetPoint = earned + coins;
  table->TotalPoint += earned + coins;
  if (table->Cards.Count() < EventPoker::UserCardNum) return;
  const auto [hand, cards] = EventPoker::BestHand(table->Cards);
  AddEventPoints(account, CoinAggregationId(event), EventPoker::CoinsWon(hand, table->TotalPoint));
  table->IsPaid = true;
}

void Fill(const Account& account, const EventMaster& event, EventDataBase& data, bool afterLive) {
  auto& poker = static_cast<EventPokerData&>(data);
  // The result of a live shows the hand that it dealt into, even the full one that it paid.
  const auto table = afterLive ? TableOf(account, event.Id) : OpenTable(account, event.Id);
  poker.DrawCards = table->Cards;
  poker.TotalPoint = table->TotalPoint;
  poker.ResultGetPoint = afterLive ? table->LastGetPoint : 0;
  poker.IsFlipCard = afterLive;
}

const bool registered = RegisterEventTypeState(EventType::Poker, {.AfterLive = AfterLive, .Fill = Fill});

}  // namespace

HANDLE(IEventPokerService, PokerFoldAsync, int eventId) {
  const Account me = call.Me();
  const auto event = EventInTerm(call, eventId);
  Require(event->Type == EventType::Poker, ApiStatusCode::DataError);
  Require(TermAt(*event, call.Now()) == EventTerm::Opening, ApiStatusCode::TermsNotValid);
  const auto answer = New<EventPokerFoldResponse>();
  answer->Staminas.Add(StaminaCategory::Voltage, SpendVoltage(me, EventPokerFoldResponse::FoldVoltageUseCount));
  const auto table = TableOf(me, eventId);
  NewHand(me, *table);
  answer->DrawCards = table->Cards;
  return answer;
}

namespace {

/// Cards written as "1:Spade 13:Heart".
Array<Ref<EventTrump>> ParseCards(const Array<std::string>& words) {
  Array<Ref<EventTrump>> cards;
  for (const auto& word : words) {
    const auto parts = Split(word, ':');
    Require(parts.Count() == 2);
    const auto suit = ParseEnum<TrumpSuit>(parts[1], /*ignoreCase=*/true);
    Require(suit.has_value());
    const auto card = New<EventTrump>();
    card->Number = ParseInt(parts[0]);
    card->Suit = *suit;
    Require(TrumpMaster::GetOrDefault({card->Suit, card->Number}) != nullptr);
    cards.Add(card);
  }
  return cards;
}

}  // namespace

// Puts cards on top of the deck for the next deals of the player who signed in last.
CONTROL_COMMAND(PlanPokerDeal, "poker-deal NUMBER:SUIT...") {
  call.LastSignedIn().Get<PokerTables>()->Planned = ParseCards(arguments);
  return "";
}

// The player's hand in a poker event, its bet and whether it was paid; with cards, lays that hand with no bet.
CONTROL_COMMAND(PokerTableCommand, "poker-table EVENT_ID [NUMBER:SUIT...]") {
  const auto table = TableOf(call.LastSignedIn(), ParseInt(arguments[0]));
  if (arguments.Count() > 1) {
    table->Cards = ParseCards(arguments.Skip(1));
    table->TotalPoint = 0;
    table->IsPaid = false;
  }
  Array<std::string> cards = table->Cards.Select(
      [](const Ref<EventTrump>& card) { return Format("{0}:{1}", card->Number, ToString(card->Suit)); });
  return Format("{0} bet {1}{2}", Join(" ", cards), table->TotalPoint, table->IsPaid ? " paid" : "");
}

}  // namespace DevServer
