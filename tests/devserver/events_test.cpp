#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/event_service.h"
#include "shared/services/live_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

constexpr int EventId = 8;
constexpr int MainId = 801;
constexpr int DailyId = 802;

class EventsTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Control("clock 3001-01-05T12:00");
  }
  static std::string Control(const std::string& command) { return SendControlCommand(Config::SourcePath(), command); }
  IEventService Events() { return _phone->Open<IEventService>(); }
  std::int64_t MyId() { return _phone->User()->Profile->Id; }
};

TEST_F(EventsTest, TheTopTellsTheRewardsReachedOnceAndGivesTheEntryBonusOnce) {
  const int coins = _phone->User()->Stocks()[1];
  const auto first = ResultOf(Events().GetInfoAsync(EventId));
  EXPECT_EQ(first->AffectedStocks[1], coins + 5);
  EXPECT_EQ(first->LastRewardRequiredPoints[MainId], 0);
  EXPECT_TRUE(first->EventData->Ranks.IsEmpty());

  Control("event-points 801 4200");
  const auto second = ResultOf(Events().GetInfoAsync(EventId));
  EXPECT_TRUE(second->AffectedStocks.IsEmpty());
  // Still 0: the top lists what the points reached since it last looked, once.
  EXPECT_EQ(second->LastRewardRequiredPoints[MainId], 0);
  EXPECT_EQ(second->EventData->Ranks.At({MainId, 0})->Point, 4200);
  // Then it says where the last reward reached lies (the rewards stand at 200 and 4000), not the points themselves.
  const struct {
    int points;
    int lastReached;
  } cases[] = {{4200, 4000}, {142, 4000}, {201, 0}, {3999, 200}, {4000, 200}, {4000, 4000}};
  for (const auto& [points, lastReached] : cases) {
    SCOPED_TRACE(points);
    Control("event-points 801 " + std::to_string(points));
    EXPECT_EQ(ResultOf(Events().GetInfoAsync(EventId))->LastRewardRequiredPoints[MainId], lastReached);
  }
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 5);
}

// A live's results list the point rewards that its points reached, and the event top then lists them no more: each
// reward is told once, by whichever comes first, and paid once.
TEST_F(EventsTest, TheResultsAndTheTopTellEachRewardReachedOnce) {
  LoadFinishMasters();
  const auto top = [&] { return ResultOf(Events().GetInfoAsync(EventId))->LastRewardRequiredPoints[MainId]; };
  const auto live = [&] {
    const auto request = New<LiveStartRequest>();
    request->SetChartIds({21});
    request->DeckId = _phone->User()->MainDeckId;
    request->VoltageUseCount = 1;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(_phone->Open<ILiveService>().StartSoloLiveAsync(request))->PlayIdx;
    report->ScoreData = {.Hp = 500, .Score = 150, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
    const auto result = ResultOf(_phone->Open<ILiveService>().FinishAsync(report));
    return result->EventData.IsEmpty() ? nullptr : result->EventData[0];
  };
  const int held = _phone->User()->Stocks()[4];
  EXPECT_EQ(top(), 0);
  Control("event-points 801 150");
  // 270 points pass the reward at 200: the results list it, from nothing reached before.
  const auto first = live();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->EventData->Ranks.At({MainId, 0})->Point, 270);
  EXPECT_EQ(first->LastRewardRequiredPoints[MainId], 0);
  // The top that follows, and the next live's results, start after it.
  EXPECT_EQ(top(), 200);
  const auto second = live();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->LastRewardRequiredPoints[MainId], 200);
  EXPECT_EQ(top(), 200);
  EXPECT_EQ(_phone->User()->Stocks()[4], held + 1);
}

TEST_F(EventsTest, TheRankingSetsThePlayerAmongTheGeneratedPlayersAndMovesAsThePointsGrow) {
  const auto rankingOf = [&](int day) {
    return ResultOf(Events().GetRankingsAsync(EventId)).At({day == 0 ? MainId : DailyId, day});
  };
  // Without points the player is in no ranking; the others are there all the same.
  EXPECT_TRUE(rankingOf(0)->AroundMeRankings.IsEmpty());
  EXPECT_EQ(rankingOf(0)->TopRankings.Count(), 20);
  EXPECT_EQ(rankingOf(0)->Borders.Last()->Rank, 10'000);

  int lastRank = std::numeric_limits<int>::max();
  for (const int points : {500, 5'000, 50'000}) {
    SCOPED_TRACE(points);
    Control("event-points 801 " + std::to_string(points));
    const auto around = rankingOf(0)->AroundMeRankings;
    const auto mine = around.FirstOrDefault([&](const auto& row) { return row->UserProfile->Id == MyId(); });
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Point, points);
    EXPECT_LT(mine->Rank, lastRank);
    lastRank = mine->Rank;
    // The rows about the player are in order, the one before having at least as many points.
    for (int i = 1; i < around.Count(); ++i) {
      EXPECT_EQ(around[i]->Rank, around[i - 1]->Rank + 1);
      EXPECT_LE(around[i]->Point, around[i - 1]->Point);
    }
  }
  // The daily rankings run from the first day to today without a gap.
  const auto keys = ResultOf(Events().GetRankingsAsync(EventId)).Keys();
  EXPECT_EQ(keys.Where([](const auto& key) { return key.first == DailyId; }).Select([](const auto& key) {
    return key.second;
  }),
            (Array<int>{1, 2, 3, 4}));
}

TEST_F(EventsTest, TheTermsRefuseInTurnAsTheClockWalksThroughThem) {
  struct Case {
    const char* Term;
    bool InfoAnswers;
    bool RankingAnswers;
    bool LiveStarts;
  };
  const Case cases[] = {{"opening", true, true, true},
                        {"counting", true, false, false},
                        {"result", true, true, false},
                        {"closed", false, false, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Term);
    EXPECT_NE(Control(std::string("event-term 8 ") + each.Term).find(each.Term), std::string::npos);
    const int terms = ToInt(ApiStatusCode::TermsNotValid);
    EXPECT_EQ(StatusOf(Events().GetInfoAsync(EventId)), each.InfoAnswers ? 0 : terms);
    EXPECT_EQ(StatusOf(Events().GetRankingsAsync(EventId)), each.RankingAnswers ? 0 : terms);
    // A live for the event's points starts only while the event takes them.
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = _phone->User()->MainDeckId;
    start->VoltageUseCount = 1;
    start->SetEventAggregationId(801);
    EXPECT_EQ(StatusOf(_phone->Open<ILiveService>().StartSoloLiveAsync(start)), each.LiveStarts ? 0 : terms);
  }
  EXPECT_EQ(StatusOf(Events().GetInfoAsync(99)), ToInt(ApiStatusCode::DataError));
}

TEST_F(EventsTest, EachTypeOfEventIsMadeCurrentInTurnByItsName) {
  std::set<std::string> types;
  for (const std::string& line : Split(Control("events"), '\n')) types.insert(Split(line, ' ')[1]);
  types.erase("None");  // a row without days
  ASSERT_GE(types.size(), 2U);
  for (const std::string& type : types) {
    SCOPED_TRACE(type);
    const std::string id = Split(Control("event-term " + ToLower(type) + " opening"), ' ')[0];
    const auto lines = Split(Control("events"), '\n');
    EXPECT_TRUE(lines.Any([&](const std::string& line) { return line.starts_with(id + " " + type + " opening "); }))
        << Control("events");
  }
  EXPECT_THROW(Control("event-term Lottery opening"), ArgumentError);
}

// A set list's live plays the set list's own songs in their order, within its term, once the event's points have
// unlocked it; any other live for its tally is refused before the ticket is taken, so its best score and the rewards
// of that score come from the set list alone.
TEST_F(HandlerTest, ASetListIsPlayedWithItsOwnSongsInItsTermOnceThePointsUnlockIt) {
  EventMaster::Table().LoadJson(R"([{"Id": 22, "Type": "Medley", "StartDate": "2001-01-01",
    "ReceptionCloseDate": "9000-01-01", "EndDate": "9001-01-01", "StockId": 4, "StockAmountPerUse": 2}])");
  EventAggregationBaseMaster::Table().LoadJson(R"([{"Id": 7, "EventPrimaryKey": 22, "AggregationType": "MainAddPoint"},
    {"Id": 71, "EventPrimaryKey": 22, "AggregationType": "Highscore"},
    {"Id": 72, "EventPrimaryKey": 22, "AggregationType": "Highscore"},
    {"Id": 73, "EventPrimaryKey": 22, "AggregationType": "Highscore"}])");
  // An open set list, one that opens at 500 points, and one whose term is over.
  EventMedleySetlistMaster::Table().LoadJson(R"([
    {"AggregationPrimaryKey": 71, "MusicIds": [2, 3], "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 72, "MusicIds": [2, 3], "RequiredPoint": 500, "StartDate": "2001-01-01",
     "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 73, "MusicIds": [2, 3], "StartDate": "2001-01-01", "EndDate": "2002-01-01"}])");
  // Two charts of song 2 and one of song 3.
  ChartMaster::Table().LoadJson(R"([{"Id": 21, "MusicPrimaryKey": 2, "Level": 5},
    {"Id": 22, "MusicPrimaryKey": 2, "Level": 9}, {"Id": 31, "MusicPrimaryKey": 3, "Level": 5}])");
  ChartNoteCountMaster::Table().LoadJson(R"([{"ChartId": 21, "Section": "Full", "NormalCount": 100},
    {"ChartId": 22, "Section": "Full", "NormalCount": 300}, {"ChartId": 31, "Section": "Full", "NormalCount": 100}])");
  SendControlCommand(Config::SourcePath(), "stock 4 30");
  const auto start = [&](int setlist, const Array<int>& charts) {
    const auto request = New<LiveStartRequest>();
    request->SetChartIds(charts);
    request->DeckId = _phone->User()->MainDeckId;
    request->SetEventAggregationId(setlist);
    request->BoostUseCount = 2;
    return StatusOf(_phone->Open<ILiveService>().StartSoloLiveAsync(request));
  };
  const auto tickets = [&] { return _phone->User()->Stocks().GetValueOrDefault(4); };
  const int refused = ToInt(ApiStatusCode::BadRequest);
  const struct {
    int Setlist;
    Array<int> Charts;
    int Status;
  } cases[] = {
      {71, {21, 31}, RpcStatus::Ok},
      {71, {22, 31}, RpcStatus::Ok},  // another difficulty of its first song
      {71, {31, 21}, refused},        // its songs out of order
      {71, {21}, refused},            // its first song alone
      {71, {22}, refused},            // the harder chart of that song alone
      {71, {21, 31, 21}, refused},    // a song more
      {72, {21, 31}, refused},        // not yet unlocked
      {73, {21, 31}, ToInt(ApiStatusCode::TermsNotValid)},
  };
  int left = 30;
  for (const auto& [setlist, charts, status] : cases) {
    SCOPED_TRACE(testing::Message() << setlist << ": " << Join(" ", charts));
    EXPECT_EQ(start(setlist, charts), status);
    if (status == RpcStatus::Ok) left -= 2;
    EXPECT_EQ(tickets(), left);
  }
  SendControlCommand(Config::SourcePath(), "event-points 7 500");
  EXPECT_EQ(start(72, {21, 31}), RpcStatus::Ok) << "unlocked by exactly its points";
}

}  // namespace
}  // namespace DevServer
