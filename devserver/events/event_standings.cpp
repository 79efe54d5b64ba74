// A player's points in each event and the rankings that set them against the generated players.

#include "devserver/events/event_standings.h"

#include <cmath>

#include "devserver/accounts/rewards.h"
#include "devserver/events/event_schedule.h"
#include "devserver/events/growth_runs.h"
#include "devserver/events/rave_players.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "devserver/home/present_box.h"
#include "devserver/missions/mission_progress.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/events/rave_reward_masters.h"
#include "shared/services/event_bingo_service.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/event_medley_service.h"
#include "shared/services/event_poker_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/event_service.h"
#include "shared/services/event_slot_service.h"

namespace DevServer {
namespace {

using Key = std::pair<int, int>;  // Aggregation id and number: 0 for the whole term, else the day.

/// What the player has done in every event.
struct EventStandings : RefCounted {
  Map<Key, int> Points;
  /// By aggregation: the points up to which point rewards have been paid.
  Map<int, int> PaidUpTo;
  /// By aggregation: the points up to which the event top has listed the rewards reached.
  Map<int, int> AnnouncedUpTo;
  /// The aggregations whose ranking rewards have gone to the present box.
  Set<int> RankingRewardsSent;
  /// The rave shifts whose ranking bands have gone to the present box, each as its shift ended.
  Set<int> ShiftRewardsSent;
  /// The events whose entry bonus has been given.
  Set<int> EntryBonusesGiven;
  /// Every point reward paid, by its row, as often as it was.
  Map<int, int> PaidRewards;
  RECORD(EventStandings, Points, PaidUpTo, AnnouncedUpTo, RankingRewardsSent, EntryBonusesGiven, PaidRewards,
         ShiftRewardsSent);
};
DEFINE_RECORD(EventStandings);

/// How many generated players every ranking holds.
constexpr int GeneratedPlayers = 10'000;
/// Their profile ids lie far beyond any account's.
constexpr std::int64_t GeneratedIdBase = 8'000'000'000;

const Array<std::string>& NameHeads() {
  static const Array<std::string> heads = {"ミナ", "ソラ", "リオ", "カナ", "ユウ", "ハル", "ルカ",
                                           "ノア", "サキ", "トワ", "レン", "アオ", "ヒナ", "マオ",
                                           "セナ", "コト", "ユキ", "ナギ", "イロ", "ミツ"};
  return heads;
}

const Array<std::string>& NameTails() {
  static const Array<std::string> tails = {"",     "ぴ",   "りん",   "丸", "P",        "☆",  "DJ",     "ノ", "ちゃん",
                                           "0721", "Beat", "ネオン", "",   "ミックス", "夜", "スピン", ""};
  return tails;
}

}  // namespace

Ref<UserProfile> GeneratedProfile(int person) {
  RandomSource chance(static_cast<std::uint64_t>(person) * 2654435761u + 17);
  const auto profile = New<UserProfile>();
  profile->Id = GeneratedIdBase + person;
  profile->PlayerId = Format("{0:D9}", 300'000'000 + person * 37);
  profile->Nickname =
      chance.Pick(NameHeads()) + chance.Pick(NameTails()) + (chance.Range(0, 4) == 0 ? chance.Pick(NameHeads()) : "");
  profile->Level = Level::Create(chance.Range(20, 260));
  const int character = chance.Range(1, 7) * 10 + chance.Range(1, 5);
  const int cardId = character * 1000 + chance.Range(1, 5);
  if (CardMaster::GetOrDefault(cardId)) {
    const auto card = New<Card>();
    card->Id = cardId;
    card->Level = Level::Create(chance.Range(20, 81));
    profile->ProfileCard = card;
  }
  return profile;
}

namespace {

/// How far an event's play has gone, from a little at its start to all of it at its close.
double Progress(DateTime start, DateTime close, DateTime now) {
  const double whole = (close - start).TotalDays();
  if (whole <= 0) return 1;
  return std::clamp((now - start).TotalDays() / whole, 0.02, 1.0);
}

/// One ranking as it stands now: the generated players' points, best first, with the player among them.
/// How many rows the player's own tab of a ranking holds on either side of theirs. A benchmark widens it to flick
/// through the whole ranking.
struct RankingWindow {
  int AroundEach = 10;
};

class Ranking {
 public:
  Ranking(const EventAggregationBaseMaster& aggregation, int number, int myPoints, const Ref<UserProfile>& me,
          DateTime now)
      : _myPoints(myPoints), _me(me) {
    const auto& event = *aggregation.Event();
    const bool isDaily = number > 0 && aggregation.AggregationType == EventAggregationType::DailyAddPoint;
    const bool isHighScore = aggregation.AggregationType == EventAggregationType::Highscore;
    // A rave shift's ranking fills up over the shift and stands as it ended.
    const auto shift = aggregation.AggregationType == EventAggregationType::RaveShiftPoint
                           ? EventRaveShiftMaster::GetOrDefault(number)
                           : nullptr;
    const Period term = isDaily ? event.GetDailyRankingDateTime(number)
                        : shift ? Period{shift->StartDate, shift->EndDate}
                                : Period{aggregation.StartDate(), aggregation.ReceptionCloseDate()};
    const double progress = Progress(term.Start, term.End, now);
    RandomSource chance(static_cast<std::uint64_t>(aggregation.Id) * 7919 + number * 104729 + 1);
    _points.Reserve(GeneratedPlayers);
    for (int i = 1; i <= GeneratedPlayers; ++i) {
      const double spread = 0.94 + 0.12 * chance.NextDouble();
      const double value = isHighScore ? 160'000.0 * (1 - 0.75 * std::sqrt(static_cast<double>(i) / GeneratedPlayers))
                                       : (isDaily ? 260'000.0 : 2'400'000.0) * std::pow(i, -0.78) * progress;
      _points.Add(std::max(1, static_cast<int>(value * spread)));
    }
    _points.Sort([](int a, int b) { return a > b; });
    _offset = static_cast<int>(aggregation.Id * 31 + number * 7) % GeneratedPlayers;
    if (_myPoints > 0) _myRank = 1 + _points.Count([&](int points) { return points > _myPoints; });
  }

  /// None when the player has no points in it.
  std::optional<int> MyRank() const { return _myRank; }
  int Size() const { return GeneratedPlayers + (MyRank() ? 1 : 0); }

  Ref<EventRank> RowAt(int rank) const {
    const auto mine = MyRank();
    const auto row = New<EventRank>();
    row->Rank = rank;
    if (mine && rank == *mine) {
      row->Point = _myPoints;
      row->UserProfile = _me;
      return row;
    }
    const int index = rank - 1 - (mine && rank > *mine ? 1 : 0);
    row->Point = _points[index];
    row->UserProfile = GeneratedProfile((index + _offset) % GeneratedPlayers);
    return row;
  }

  /// The top, the rows around the player's own as far as `aroundEach` on either side, and the borders.
  Ref<EventRankingInfo> ToInfo(int aroundEach) const {
    constexpr int TopCount = 20;
    static const Array<int> BorderRanks = {1, 10, 50, 100, 500, 1000, 2000, 5000, 10000};
    const auto info = New<EventRankingInfo>();
    for (int rank = 1; rank <= std::min(TopCount, Size()); ++rank) info->TopRankings.Add(RowAt(rank));
    if (const auto mine = MyRank()) {
      for (int rank = std::max(1, *mine - aroundEach); rank <= std::min(Size(), *mine + aroundEach); ++rank)
        info->AroundMeRankings.Add(RowAt(rank));
    }
    for (const int rank : BorderRanks)
      if (rank <= Size()) info->Borders.Add(RowAt(rank));
    return info;
  }

 private:
  Array<int> _points;
  int _myPoints;
  Ref<UserProfile> _me;
  int _offset = 0;
  std::optional<int> _myRank;
};

Ref<EventStandings> StandingsOf(const Account& account) { return account.Get<EventStandings>(); }

Map<EventType, EventTypeState>& TypeStates() {
  static Map<EventType, EventTypeState> states;
  return states;
}

Array<Ref<EventAggregationBaseMaster>> AggregationsOf(const EventMaster& event) {
  return EventAggregationBaseMaster::Where([&](const auto& row) { return row->EventPrimaryKey == event.Id; });
}

bool IsDaily(const EventAggregationBaseMaster& aggregation) {
  return aggregation.AggregationType == EventAggregationType::DailyAddPoint;
}

/// The player's own rows: one for every tally in which they have points.
Map<Key, Ref<EventRank>> RanksOf(const Account& account, const EventMaster& event) {
  const auto standings = StandingsOf(account);
  const DateTime now = account.CurrentCall().Now();
  Map<Key, Ref<EventRank>> ranks;
  for (const auto& aggregation : AggregationsOf(event)) {
    for (const auto& [key, points] : standings->Points) {
      if (key.first != aggregation->Id || points <= 0) continue;
      const Ranking ranking(*aggregation, key.second, points, account.User()->Profile, now);
      const auto rank = New<EventRank>();
      rank->Point = points;
      rank->Rank = ranking.MyRank().value_or(0);
      ranks.Add(key, rank);
    }
  }
  return ranks;
}

Ref<EventDataBase> EventDataOf(const Account& account, const EventMaster& event, bool afterLive) {
  Ref<EventDataBase> data;
  switch (event.Type) {
    case EventType::Bingo: data = New<EventBingoData>(); break;
    case EventType::Medley: data = New<EventMedleyData>(); break;
    case EventType::Poker: data = New<EventPokerData>(); break;
    case EventType::Raid: data = New<EventRaidData>(); break;
    case EventType::Slot: data = New<EventSlotData>(); break;
    case EventType::Growth: {
      const auto growth = New<EventGrowthData>();
      FillGrowthData(account, event.Id, *growth);
      data = growth;
      break;
    }
    case EventType::Rave: data = New<EventRaveData>(); break;
    default: data = New<EventDataBase>(); break;
  }
  if (const auto state = TypeStates().GetValueOrDefault(event.Type); state.Fill)
    state.Fill(account, event, *data, afterLive);
  data->Ranks = RanksOf(account, event);
  return data;
}

/// Pays what the tally's points have reached since they were last paid; each reward once.
void PayPointRewards(const Account& account, int aggregationId, int points) {
  const auto standings = StandingsOf(account);
  int& paid = standings->PaidUpTo.GetOrAdd(aggregationId);
  for (const auto& row : EventAggregationBaseMaster::Get(aggregationId)->GetEventPointRewardMasters()) {
    if (row->RequiredPoint <= paid || points < row->RequiredPoint) continue;
    Grant(account, row->ToReward());
    ++standings->PaidRewards.GetOrAdd(row->Id);
  }
  paid = std::max(paid, points);
}

/// The bands that one ranking of a tally pays: the whole term's own; a rave's shift by its shift's group, and a rave
/// club's challengers by the club, to a player whose tier there has reached the challengers.
Array<Ref<EventRankingRewardMaster>> RankingBandsOf(const Account& account, const EventMaster& event,
                                                    const EventAggregationBaseMaster& aggregation, int number,
                                                    int rank) {
  if (number == EventRank::MainNumber) return aggregation.GetEventRankingRewardMasters();
  if (event.Type != EventType::Rave) return {};
  if (aggregation.AggregationType == EventAggregationType::RaveShiftPoint) {
    const auto shift = EventRaveShiftMaster::GetOrDefault(number);
    if (!shift) return {};
    return EventRaveShiftRankingRewardMaster::Where([&](const auto& row) {
             return row->AggregationPrimaryKey == aggregation.Id && row->GroupId == shift->RankingRewardGroupId;
           })
        .Select([&](const auto& row) { return row->ToRewardMaster(aggregation.Id); });
  }
  if (aggregation.AggregationType == EventAggregationType::EngineSpecific) {
    const auto club = EventRaveClubMaster::GetOrDefault(number);
    const int audience = account.Get<RaveAudiences>()->Counts.GetValueOrDefault(event.Id).GetValueOrDefault(number);
    const auto tier = club ? EventRaveClubTierMaster::GetCurrentClubTier(number, audience, rank) : nullptr;
    if (!tier || tier->Type < RAVEClubTierType::Challenger) return {};
    return aggregation.GetEventRaveChallengerRankingRewardMasters(club);
  }
  return {};
}

/// After the results are out, the ranking rewards of each tally go to the present box, once. A rave shift's ranking
/// is over when its shift ends: its band goes then, once, whether or not the player plays in a later shift.
void SendRankingRewards(const Account& account, const EventMaster& event) {
  const DateTime now = account.CurrentCall().Now();
  const bool resultsOut = now >= event.ResultAnnouncementDate;
  const auto standings = StandingsOf(account);
  const auto send = [&](const EventAggregationBaseMaster& aggregation, int number, int rank, const std::string& name) {
    for (const auto& band : RankingBandsOf(account, event, aggregation, number, rank)) {
      if (band->LowestRanking <= rank && rank <= band->HighestRanking)
        SendPresent(account, band->ToReward(), Format("{0} {1}位の報酬です", name, rank));
    }
  };
  // A tally's rankings are all paid together, the rave's clubs with them; its shifts were paid one by one.
  const Set<int> sent = standings->RankingRewardsSent;
  for (const auto& [key, rank] : RanksOf(account, event)) {
    const auto aggregation = EventAggregationBaseMaster::Get(key.first);
    if (sent.Contains(key.first)) continue;
    if (aggregation->AggregationType == EventAggregationType::RaveShiftPoint && event.Type == EventType::Rave) {
      const auto shift = EventRaveShiftMaster::GetOrDefault(key.second);
      if (!shift || now <= shift->EndDate || !standings->ShiftRewardsSent.Add(shift->Id)) continue;
      send(*aggregation, key.second, rank->Rank, Format("{0} {1}", event.Name, shift->Name));
      continue;
    }
    if (!resultsOut) continue;
    standings->RankingRewardsSent.Add(key.first);
    send(*aggregation, key.second, rank->Rank, event.Name);
  }
}

/// What one live adds before its boost: more for a bigger score.
int PointsFor(int score) { return 120 + score / 4'000; }

/// The bonus that the first four of the live's cards earn on `points` where the event favours them, in whole percents
/// of them, as the results count it.
int MembersBonus(const EventMaster& event, const LiveResult& result, int points) {
  const auto bonus = EventSpecificBonusMaster::GetOrDefault(event.Id);
  if (!bonus) return 0;
  int percent = 0;
  for (const auto& card : result.Cards.Take(Deck::MainCardInDeckCount)) {
    if (card && card->Master()) percent += bonus->GetPointBonusPercent(card->Master());
  }
  return static_cast<int>(std::int64_t{percent} * points / 100);
}

}  // namespace

bool RegisterEventTypeState(EventType type, EventTypeState state) {
  TypeStates().Set(type, std::move(state));
  return true;
}

Ref<EventDataBase> EventDataOf(const Account& account, const EventMaster& event) {
  return EventDataOf(account, event, /*afterLive=*/false);
}

void AddEventPoints(const Account& account, int aggregationId, int points) {
  StandingsOf(account)->Points.GetOrAdd({aggregationId, EventRank::MainNumber}) += points;
}

void AddEventPoints(const Account& account, int aggregationId, int number, int points) {
  int& total = StandingsOf(account)->Points.GetOrAdd({aggregationId, number});
  total += points;
  if (number == EventRank::MainNumber) PayPointRewards(account, aggregationId, total);
}

int MainEventPoints(const Account& account, const EventMaster& event) {
  const auto main = event.GetAggregationOrDefault(EventAggregationType::MainAddPoint);
  return main ? StandingsOf(account)->Points.GetValueOrDefault({main->Id, EventRank::MainNumber}) : 0;
}

Map<std::pair<int, int>, Ref<EventRank>> EventRanksOf(const Account& account, const EventMaster& event) {
  return RanksOf(account, event);
}

namespace {

/// The points that the last point reward reached at `points` required; 0 before the first.
int LastRewardRequiredPoints(const EventAggregationBaseMaster& aggregation, int points) {
  int last = 0;
  for (const auto& row : aggregation.GetEventPointRewardMasters()) {
    if (row->RequiredPoint <= points) last = std::max(last, row->RequiredPoint);
  }
  return last;
}

}  // namespace

Map<int, int> AnnounceRewards(const Account& account, const EventMaster& event) {
  const auto standings = StandingsOf(account);
  Map<int, int> before;
  for (const auto& aggregation : AggregationsOf(event)) {
    int& announced = standings->AnnouncedUpTo.GetOrAdd(aggregation->Id);
    before.Add(aggregation->Id, LastRewardRequiredPoints(*aggregation, announced));
    announced = standings->Points.GetValueOrDefault({aggregation->Id, EventRank::MainNumber});
  }
  return before;
}

Ref<EventRankingInfo> RankingInfoOf(const Account& account, int aggregationId, int number) {
  const auto aggregation = EventAggregationBaseMaster::Get(aggregationId);
  const Ranking ranking(*aggregation, number, StandingsOf(account)->Points.GetValueOrDefault({aggregationId, number}),
                        account.User()->Profile, account.CurrentCall().Now());
  return ranking.ToInfo(account.CurrentCall().Host.Transient<RankingWindow>().AroundEach);
}

void EarnEventPoints(const Account& account, const LiveStartRequest& start, DateTime startedAt, int score, int spent,
                     LiveResult& result) {
  const Call& call = account.CurrentCall();
  const auto event = CurrentEvent(call);
  if (!event || TermAt(*event, call.Now()) != EventTerm::Opening || spent <= 0) return;
  // The events whose points come from lives of every kind; the others count their own lives.
  static const Set<EventType> FromEveryLive = {EventType::Bingo, EventType::Medley, EventType::Poker, EventType::Slot};
  const auto playedFor = EventAggregationBaseMaster::GetOrDefault(start.EventAggregationId());
  const bool isForThisEvent = playedFor && playedFor->EventPrimaryKey == event->Id;
  if (!FromEveryLive.Contains(event->Type) && !isForThisEvent) return;

  const auto standings = StandingsOf(account);
  const Map<Key, Ref<EventRank>> before = RanksOf(account, *event);
  // The boost multiplies the points as it does the experience; the breakdown lists them before it, and before the bonus
  // of the members whom the event favours, which the results add to them first.
  const int base = PointsFor(score);
  const int earned = (base + MembersBonus(*event, result, base)) * std::max(result.BoostMultiplier, 1);
  const auto response = New<EventResponse>();
  response->EventId = event->Id;
  for (const auto& aggregation : AggregationsOf(*event)) {
    Key key{aggregation->Id, EventRank::MainNumber};
    int points = 0;
    switch (aggregation->AggregationType) {
      case EventAggregationType::MainAddPoint:
      case EventAggregationType::CommonAddPoint: points = earned; break;
      case EventAggregationType::DailyAddPoint:
        key.second = DailyRankingDay(*event, call.Now());
        points = earned;
        break;
      case EventAggregationType::Highscore:
        // A set list's or a battle's tally keeps its best score; a best that passes a reward's mark pays it, once.
        if (playedFor && aggregation->Id == playedFor->Id) {
          int& best = standings->Points.GetOrAdd(key);
          best = std::max(best, score);
          PayPointRewards(account, aggregation->Id, best);
        }
        continue;
      default: continue;
    }
    int& total = standings->Points.GetOrAdd(key);
    total += points;
    if (key.second == EventRank::MainNumber) PayPointRewards(account, aggregation->Id, total);
  }
  const auto detail = New<EventPointDetail>();
  detail->Name = "ライブ";
  detail->Point = base;
  response->PointDetails.Add(detail);
  const auto state = TypeStates().GetValueOrDefault(event->Type);
  if (state.AfterLive) state.AfterLive(account, *event, base, earned, startedAt);
  if (state.AfterPlay) state.AfterPlay(account, *event, start, score);
  // The results list the point rewards reached since they were last listed; the event top does not list them again.
  response->LastRewardRequiredPoints = AnnounceRewards(account, *event);
  response->EventData = EventDataOf(account, *event, /*afterLive=*/true);
  result.EventData.Add(response);
}

HANDLE(IEventService, GetInfoAsync, int eventId) {
  const Account me = call.Me();
  const auto event = EventInTerm(call, eventId);
  SendRankingRewards(me, *event);
  const auto standings = StandingsOf(me);
  const auto info = New<EventInfo>();
  // A player who opens an event for the first time while it is open gets its item to begin with.
  if (event->StockId > 0 && event->EntryBonusStockAmount > 0 && TermAt(*event, call.Now()) == EventTerm::Opening &&
      standings->EntryBonusesGiven.Add(event->Id)) {
    Grant(me, RewardCategory::Stock, event->StockId, event->EntryBonusStockAmount);
    info->AffectedStocks = me.Changes()->Stocks;
  }
  info->EventData = EventDataOf(me, *event);
  if (event->ShowMissionButton) info->MissionRewardCount = UnclaimedRewardCount(me, MissionCategory::Event);
  // The event top lists the point rewards reached since they were last listed, and then not again.
  info->LastRewardRequiredPoints = AnnounceRewards(me, *event);
  return info;
}

HANDLE(IEventService, GetRankingsAsync, int eventId) {
  const Account me = call.Me();
  const auto event = EventInTerm(call, eventId);
  // While the points are counted, nobody sees a ranking.
  Require(TermAt(*event, call.Now()) != EventTerm::Counting, ApiStatusCode::TermsNotValid);
  const auto standings = StandingsOf(me);
  Map<Key, Ref<EventRankingInfo>> rankings;
  for (const auto& aggregation : AggregationsOf(*event)) {
    // A poker event ranks its coins; other engine-specific tallies have rankings of their own.
    if (aggregation->AggregationType == EventAggregationType::EngineSpecific && event->Type != EventType::Poker)
      continue;
    Array<int> numbers = {EventRank::MainNumber};
    if (IsDaily(*aggregation)) {
      numbers.Clear();
      const DateTime until = std::min(call.Now(), event->ReceptionCloseDate);
      for (int day = 1; day <= DailyRankingDay(*event, until); ++day) numbers.Add(day);
    }
    for (const int number : numbers) {
      const Key key{aggregation->Id, number};
      const Ranking ranking(*aggregation, number, standings->Points.GetValueOrDefault(key), me.User()->Profile,
                            call.Now());
      rankings.Add(key, ranking.ToInfo(call.Host.Transient<RankingWindow>().AroundEach));
    }
  }
  return rankings;
}

HANDLE(IEventMedleyService, GetSetlistRankingsAsync, int eventId) {
  const Account me = call.Me();
  const auto event = EventInTerm(call, eventId);
  Require(event->Type == EventType::Medley, ApiStatusCode::DataError);
  const auto data = New<SetlistRankingData>();
  data->EventPoint = MainEventPoints(me, *event);
  for (const auto& [key, rank] : RanksOf(me, *event)) {
    if (EventAggregationBaseMaster::Get(key.first)->AggregationType == EventAggregationType::Highscore)
      data->Ranks.Add(key.first, rank);
  }
  return data;
}

CONTROL_COMMAND(SetEventPoints, "event-points AGGREGATION_ID [POINTS [DAY]]") {
  const Account account = call.LastSignedIn();
  const Key key{ParseInt(arguments[0]), arguments.Count() > 2 ? ParseInt(arguments[2]) : 0};
  if (arguments.Count() < 2) return std::to_string(StandingsOf(account)->Points.GetValueOrDefault(key));
  StandingsOf(account)->Points.Set(key, ParseInt(arguments[1]));
  return "";
}

CONTROL_COMMAND(SetRankingWindow,
                "event-ranking-window [ROWS] (rows on either side of the player's own; 10 at first)") {
  int& rows = call.Host.Transient<RankingWindow>().AroundEach;
  if (!arguments.IsEmpty()) rows = std::max(0, ParseInt(arguments[0]));
  return std::to_string(rows);
}

// Whether each point reward of a tally that its points have reached was paid, and once.
CONTROL_COMMAND(AuditEventRewards, "event-rewards AGGREGATION_ID") {
  const auto standings = StandingsOf(call.LastSignedIn());
  const int aggregationId = ParseInt(arguments[0]);
  const int points = standings->Points.GetValueOrDefault({aggregationId, EventRank::MainNumber});
  Array<std::string> faults;
  int paid = 0;
  for (const auto& row : EventAggregationBaseMaster::Get(aggregationId)->GetEventPointRewardMasters()) {
    const int times = standings->PaidRewards.GetValueOrDefault(row->Id);
    paid += times;
    if (times != (row->RequiredPoint <= points ? 1 : 0)) faults.Add(Format("{0} paid {1} times", row->Id, times));
  }
  return faults.IsEmpty() ? Format("points {0}, {1} paid once each", points, paid) : Join(", ", faults);
}

}  // namespace DevServer
