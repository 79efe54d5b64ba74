#include <thread>

#include "devserver/live/live_records.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/card.h"
#include "shared/objects/deck.h"
#include "shared/services/championship_service.h"
#include "shared/services/user_response.h"
#include "shared/streaming_hub/sync_hub.h"
#include "tests/devserver/hub_fixtures.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

class ChampionshipTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    ChampionshipMaster::Table().LoadJson(R"([{"Id": 1, "Name": "杯", "StartDate": "2001-01-01",
      "EndDate": "9001-01-01", "MaxPassNumber": 2, "CanEntry": true, "MaxRankingNumber": 14}])");
    ChampionshipLeagueMaster::Table().LoadJson(
        R"([{"Id": 2, "ChampionshipPrimaryKey": 1}, {"Id": 3, "ChampionshipPrimaryKey": 1}])");
    ChampionshipSetlistMaster::Table().LoadJson(R"([
      {"Id": 21, "LeaguePrimaryKey": 2, "DayLimit": 2, "Charts": [21]},
      {"Id": 22, "LeaguePrimaryKey": 2, "DayLimit": 3, "Charts": [21]},
      {"Id": 31, "LeaguePrimaryKey": 3, "DayLimit": 3, "Charts": [21]}])");
  }

  static IChampionshipService Of(const Ref<Phone>& phone) { return phone->Open<IChampionshipService>(); }
  static int Finish(const Ref<Phone>& phone, std::int64_t playId, int perfects) {
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = playId;
    report->ScoreData = {
        .Hp = 100, .Score = 0, .MaxCombo = perfects, .PerfectCount = perfects, .MissCount = 100 - perfects};
    return StatusOf(Of(phone).FinishAsync(report));
  }

  static constexpr int Refused = ToInt(ApiStatusCode::BadRequest);
};

TEST_F(ChampionshipTest, ALeagueIsChosenOnceAndItsSetListsArePlayedWithinTheDaysLimit) {
  const auto me = Of(_phone);
  EXPECT_EQ(StatusOf(me.StartAsync(21)), ToInt(ApiStatusCode::ConditionNotSatisfied)) << "no league chosen yet";
  EXPECT_EQ(ResultOf(me.GetStatusAsync(1)).first, 0);
  ResultOf(me.SelectLeagueAsync(2));
  EXPECT_EQ(StatusOf(me.SelectLeagueAsync(3)), ToInt(ApiStatusCode::LimitExceed)) << "the choice is for good";
  EXPECT_EQ(ResultOf(me.GetStatusAsync(1)).first, 2);
  EXPECT_EQ(StatusOf(me.GetSetlistStatusesAsync(3)), Refused) << "another league's set lists";
  EXPECT_EQ(StatusOf(me.StartAsync(31)), ToInt(ApiStatusCode::ConditionNotSatisfied));

  // A start uses a play, finished or not.
  const std::int64_t abandoned = ResultOf(me.StartAsync(21)).first;
  const std::int64_t played = ResultOf(me.StartAsync(21)).first;
  EXPECT_EQ(StatusOf(me.StartAsync(21)), ToInt(ApiStatusCode::DailyLimitExceed));
  const int ended = ToInt(ApiStatusCode::LiveAlreadyEnded);
  EXPECT_EQ(Finish(_phone, abandoned, 80), ended) << "a play that a later start replaced";
  EXPECT_EQ(Finish(_phone, played, 80), 0);
  EXPECT_EQ(Finish(_phone, played, 90), ended) << "a replayed finish";
  ResultOf(me.StartAsync(22));

  const auto statuses = ResultOf(me.GetSetlistStatusesAsync(2));
  ASSERT_EQ(statuses.Count(), 2);
  EXPECT_EQ(statuses[0]->TodayPlayCount, 2);
  EXPECT_EQ(statuses[0]->RemainingCount(), 0);
  EXPECT_GT(statuses[0]->HighScore, 0);
  EXPECT_EQ(statuses[0]->EvaluationCounts, (Array{0, 80, 0, 0, 0, 20}));
  EXPECT_EQ(statuses[1]->TodayPlayCount, 1);
  EXPECT_TRUE(statuses[1]->EvaluationCounts.IsEmpty());
  EXPECT_EQ(ResultOf(me.GetStatusAsync(1)).second, statuses[0]->HighScore);
}

// A league is entered only in a championship that takes entries, by a player who meets its conditions (901 asks for
// level 99), and within its term; a refused choice leaves the player in no league.
TEST_F(ChampionshipTest, NoLeagueIsEnteredOutOfTermWithoutEntriesOrShortOfTheConditions) {
  for (const std::string row : {R"("CanEntry": false)", R"("CanEntry": true, "ConditionsPrimaryKey": [901])"}) {
    SCOPED_TRACE(row);
    ChampionshipMaster::Table().LoadJson(
        R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01", "MaxPassNumber": 2, )" + row + "}]");
    // A league holds on to the championship's row that it was read with.
    ChampionshipLeagueMaster::Table().LoadJson(R"([{"Id": 2, "ChampionshipPrimaryKey": 1}])");
    EXPECT_EQ(StatusOf(Of(_phone).SelectLeagueAsync(2)), ToInt(ApiStatusCode::ConditionNotSatisfied));
    EXPECT_EQ(ResultOf(Of(_phone).GetStatusAsync(1)).first, 0);
  }
  ChampionshipMaster::Table().LoadJson(
      R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "2002-01-01", "MaxPassNumber": 2, "CanEntry": true}])");
  ChampionshipLeagueMaster::Table().LoadJson(R"([{"Id": 2, "ChampionshipPrimaryKey": 1}])");
  EXPECT_EQ(StatusOf(Of(_phone).SelectLeagueAsync(2)), ToInt(ApiStatusCode::TermsNotValid));
}

// A set list's songs count as played, for the songs recommended as never played, once a play of it has scored:
// looking at the set lists, or a start left unfinished, plays nothing.
TEST_F(ChampionshipTest, ASetListsSongsArePlayedOnceAPlayOfItHasScored) {
  const auto me = Of(_phone);
  const auto played = [&] { return ResultOf(_phone->Open<ITrialService>().ChampionshipSongsAsync()); };
  ResultOf(me.SelectLeagueAsync(2));
  ResultOf(me.GetSetlistStatusesAsync(2));
  ResultOf(me.StartAsync(21));
  EXPECT_TRUE(played().IsEmpty());
  ASSERT_EQ(Finish(_phone, ResultOf(me.StartAsync(21)).first, 80), 0);
  EXPECT_EQ(played(), (Array{ChartMaster::Get(21)->MusicPrimaryKey}));
}

TEST_F(ChampionshipTest, TheRankingListsEachLeagueBestFirstAndTheEarlierOfEqualScoresAbove) {
  const auto rival = New<Phone>();
  rival->SignUp();
  for (const auto& phone : {_phone, rival}) ResultOf(Of(phone).SelectLeagueAsync(2));
  // Both reach the same score; the rival reaches it first.
  ASSERT_EQ(Finish(rival, ResultOf(Of(rival).StartAsync(21)).first, 100), 0);
  ASSERT_EQ(Finish(_phone, ResultOf(Of(_phone).StartAsync(21)).first, 100), 0);
  const int score = ResultOf(Of(_phone).GetStatusAsync(1)).second;

  const auto ranking = ResultOf(Of(_phone).GetRankingAsync(1));
  ASSERT_EQ(ranking.Keys(), (Array{2, 3}));
  const auto& league = ranking[2];
  EXPECT_EQ(league.Count(), 14) << "cut to the championship's places";
  for (int i = 1; i < league.Count(); ++i) EXPECT_GE(league[i - 1].first, league[i].first) << "place " << i;
  int mine = 0;
  while (mine < league.Count() && league[mine].first != score) ++mine;
  ASSERT_LT(mine + 1, league.Count());
  ASSERT_EQ(league[mine + 1].first, score);
  EXPECT_LE(league[mine].second, league[mine + 1].second);
  EXPECT_FALSE(ranking[3].Any([&](const auto& entry) { return entry.first == score; }));
}

TEST_F(ChampionshipTest, StartsOfOneSetListShareAGroupUntilItIsFull) {
  const auto second = New<Phone>();
  const auto third = New<Phone>();
  Array<Ref<SyncServerInfo>> groups;
  for (const auto& phone : {_phone, second, third}) {
    if (phone != _phone) phone->SignUp();
    ResultOf(Of(phone).SelectLeagueAsync(2));
    groups.Add(ResultOf(Of(phone).StartAsync(21)).second);
  }
  ASSERT_TRUE(groups.All([](const auto& group) { return group != nullptr && group->TargetCount == 2; }));
  // Each start names its own place; the first two are of one group (below), the third of another.
  EXPECT_NE(groups[0]->GroupName, groups[1]->GroupName);
  EXPECT_NE(groups[2]->GroupName, groups[0]->GroupName);
  EXPECT_GE(groups[0]->GroupName.size(), 20U) << "a name that nobody outside the group can guess";

  // The third waits alone until computers fill its group.
  const auto command = [](const std::string& line) { return SendControlCommand(Config::SourcePath(), line); };
  EXPECT_EQ(command("championship groups"), "21: 0/2, 21: 0/2");
  command("championship hurry");
  EXPECT_EQ(command("championship groups"), "21: 2/2 released, 21: 2/2 released");
}

/// What one stream heard of its group's count.
class HeardCount : public HeardLog, public ISyncHubReceiver {
 public:
  void OnJoin(int count) override { Note("count", count); }
};

/// A stream of a group, with what it heard.
struct Stream {
  explicit Stream(const Ref<SyncServerInfo>& place)
      : Heard(New<HeardCount>()), Hub(ConnectHub<ISyncHub>(place->RoomServerUrl, Heard)), Name(place->GroupName) {}
  int Join() { return StatusOf(Hub.JoinAsync(Name)); }
  /// Joins, which must be taken, and waits to hear the group's count come to `count`.
  void JoinsAndHears(int count) {
    ASSERT_EQ(Join(), RpcStatus::Ok);
    Hears(count);
  }
  void Hears(int count) {
    RunBroadcastsUntil([&] { return Heard->Has(Format("count {0}", count)); }, Format("a count of {0}", count));
  }
  Ref<HeardCount> Heard;
  ISyncHub Hub;
  std::string Name;
};

// One player is one member of a group: a second stream that joins with the player's place takes it over, so that the
// group still waits for its other member, and a place that a later start gave up joins nothing.
TEST_F(ChampionshipTest, APlayersSecondStreamTakesTheirPlaceAndFillsNoOther) {
  const auto other = New<Phone>();
  other->SignUp();
  ResultOf(Of(_phone).SelectLeagueAsync(2));
  ResultOf(Of(other).SelectLeagueAsync(2));
  const auto mine = ResultOf(Of(_phone).StartAsync(21)).second;
  const auto theirs = ResultOf(Of(other).StartAsync(21)).second;
  const auto groups = [] { return SendControlCommand(Config::SourcePath(), "championship groups"); };

  Stream first(mine);
  first.JoinsAndHears(1);
  Stream second(mine);
  second.JoinsAndHears(1);
  EXPECT_EQ(groups(), "21: 1/2");

  // A new start places the player anew, in the same group while it waits; the place that it gave up is no one's.
  const auto again = ResultOf(Of(_phone).StartAsync(21)).second;
  EXPECT_NE(again->GroupName, mine->GroupName);
  EXPECT_EQ(groups(), "21: 0/2");
  EXPECT_NE(Stream(mine).Join(), RpcStatus::Ok);
  Stream third(again);
  third.JoinsAndHears(1);

  Stream theirStream(theirs);
  theirStream.JoinsAndHears(2);
  third.Hears(2);
  EXPECT_EQ(groups(), "21: 2/2 released");
  EXPECT_FALSE(first.Heard->Has("count 2") || second.Heard->Has("count 2")) << "the streams let go hear no more";
}

TEST_F(ChampionshipTest, AGroupThatNobodyElseJoinsIsFilledWhenItsWaitIsOver) {
  SendControlCommand(Config::SourcePath(), "championship fill-after 0");
  ResultOf(Of(_phone).SelectLeagueAsync(2));
  ResultOf(Of(_phone).StartAsync(21));
  std::string groups;
  for (int tries = 0; tries < 40 && groups.find("released") == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    groups = SendControlCommand(Config::SourcePath(), "championship groups");
  }
  EXPECT_EQ(groups, "21: 2/2 released");
}

TEST_F(ChampionshipTest, TheEntryPageTakesOnlyTheIdThatThePlayerWasGiven) {
  const std::string entryId = ResultOf(Of(_phone).GetEntryTokenAsync(1));
  EXPECT_EQ(entryId.size(), 12U);
  EXPECT_EQ(std::string(ResultOf(Of(_phone).GetEntryTokenAsync(1))), entryId) << "the same id each time";
  const auto command = [](const std::string& line) { return SendControlCommand(Config::SourcePath(), line); };
  EXPECT_ANY_THROW(command("championship enter 1 WRONGID12345"));
  EXPECT_ANY_THROW(command("championship enter 1 " + entryId.substr(0, 6)));
  EXPECT_FALSE(command("championship enter 1 " + entryId).empty());
}

// A championship fires no skills, but the passives of the deck raise each note's points, so a full combo of a long
// set list played by a deck whose cards raise them is taken; one beyond what the passives allow is not.
TEST_F(ChampionshipTest, APlayIsHeldToWhatTheDecksPassivesRaiseItsNotesTo) {
  PassiveSkillMaster::Table().LoadJson(R"([{"Id": 0}, {"Id": 5, "Type": "ManualScoreUp", "MaxValue": 0.06}])");
  ChartNoteCountMaster::Table().LoadJson(R"([{"ChartId": 21, "Section": "Full", "NormalCount": 1000}])");
  // The main deck's cards raise each note by 6%, at a power that shows it in every note's points.
  const auto user = _phone->User();
  const auto deck = user->UserDecks.At(user->MainDeckId);
  for (const int cardId : deck->CardIds) {
    if (const auto card = user->Cards().GetValueOrDefault(cardId)) {
      card->Master()->PassiveSkillPrimaryKey = 5;
      card->Master()->MaxParameters = {100'000, 100'000, 100'000};
    }
  }
  // Every note perfect, each raised by the passive as the live raises it.
  const auto charts = Array<Ref<ChartMaster>>{ChartMaster::Get(21)};
  // The start names no deck: the strongest of the player's bounds the play.
  int power = 0;
  for (const auto& each : user->UserDecks.Values()) power = std::max(power, CeilingOf(*user, *each).Power);
  const float base = LiveCalculator::GetBaseScore(power, charts, 1000);
  const auto scoreOf = [&](float multiplier) {
    int score = 0;
    for (int combo = 1; combo <= 1000; ++combo)
      score += LiveCalculator::GetSingleTapScore(base, combo, Evaluation::Perfect, multiplier, 1);
    return score;
  };
  ResultOf(Of(_phone).SelectLeagueAsync(2));
  const auto finish = [&](int score) {
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(Of(_phone).StartAsync(22)).first;
    report->ScoreData = {.Hp = 100, .Score = score, .MaxCombo = 1000, .PerfectCount = 1000};
    return StatusOf(Of(_phone).FinishAsync(report));
  };
  EXPECT_EQ(finish(scoreOf(1.06f)), RpcStatus::Ok);
  EXPECT_EQ(finish(scoreOf(1.1f)), Refused) << "past what the passive raises a note by";
}

}  // namespace
}  // namespace DevServer
