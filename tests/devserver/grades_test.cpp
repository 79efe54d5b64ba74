#include "game/masters/challenges/grade_masters.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/grade_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

class GradeTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    GradeSeasonMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01"}])");
    // The second grade opens once the first, which counts mission 21, is passed.
    GradeMusicListMaster::Table().LoadJson(R"([
      {"Id": 1, "SeasonPrimaryKey": 1, "MaxHP": 100, "EvaluationRate": [1, 0, -2, -5, -10], "Charts": [21, 21],
       "IsHidden": [0, 1], "MissionPrimaryKey": 21},
      {"Id": 2, "SeasonPrimaryKey": 1, "MaxHP": 100, "EvaluationRate": [1, 0, -2, -5, -10], "Charts": [21],
       "IsHidden": [0], "OpenConditionMissionDetailsPrimaryKey": [21]}])");
    // A second chart of the same song, which no grade lists.
    ChartMaster::Table().LoadJson(R"([{"Id": 21, "MusicPrimaryKey": 2, "Level": 5},
      {"Id": 22, "MusicPrimaryKey": 2, "Level": 9}])");
    ChartNoteCountMaster::Table().LoadJson(
        R"([{"ChartId": 21, "Section": "Full", "NormalCount": 100, "SimpleCount": 60},
      {"ChartId": 22, "Section": "Full", "NormalCount": 100}])");
    _deckId = _phone->User()->MainDeckId;
  }

  int StartStatus(int gradeId, std::int64_t playId, int chartId = 21) {
    return StatusOf(Grades().StartAsync(Request(gradeId, playId, chartId)));
  }
  std::int64_t Start(int gradeId, std::int64_t playId) {
    return ResultOf(Grades().StartAsync(Request(gradeId, playId)));
  }
  /// A report of a chart of a hundred notes, most of them perfect, that may end with any life down from the top.
  int FinishStatus(std::int64_t playId, int life, int perfect = 95, int miss = 5) {
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = playId;
    report->ScoreData = {.Hp = life, .Score = 0, .MaxCombo = perfect, .PerfectCount = perfect, .MissCount = miss};
    return StatusOf(Grades().FinishAsync(report));
  }

  Ref<GradeStartRequest> Request(int gradeId, std::int64_t playId, int chartId = 21) {
    const auto request = New<GradeStartRequest>();
    request->PlayId = playId;
    request->GradeId = gradeId;
    request->ChartId = chartId;
    request->DeckId = _deckId;
    return request;
  }

  IGradeService Grades() { return _phone->Open<IGradeService>(); }
  int _deckId = 0;
  static constexpr int Refused = ToInt(ApiStatusCode::BadRequest);
  /// A finish for a play that is not open.
  static constexpr int Ended = ToInt(ApiStatusCode::LiveAlreadyEnded);
};

TEST_F(GradeTest, EachChartStartsFromTheReportedOneBeforeItAndIsReportedOnce) {
  EXPECT_EQ(StartStatus(2, 0), Refused) << "the second grade is closed until the first is passed";
  EXPECT_EQ(StartStatus(1, 0, 22), Refused) << "a chart that is not the grade's first";
  const auto deckNotHeld = Request(1, 0);
  deckNotHeld->DeckId = 999;
  EXPECT_EQ(StatusOf(Grades().StartAsync(deckNotHeld)), ToInt(ApiStatusCode::MainDeckSettingNotCorrect));
  const std::int64_t first = Start(1, 0);
  EXPECT_EQ(StartStatus(1, first), Refused) << "the next chart before this one is reported";
  EXPECT_EQ(FinishStatus(first, 101), Refused) << "a life above the grade's top";
  EXPECT_EQ(FinishStatus(first + 1, 40), Ended) << "another play";
  EXPECT_EQ(FinishStatus(first, 40), 0);
  EXPECT_EQ(FinishStatus(first, 40), Ended) << "a replayed report";

  EXPECT_EQ(StartStatus(1, first + 5), Refused) << "a play id the run never had";
  EXPECT_EQ(StartStatus(1, first, 22), Refused) << "a chart that is not the grade's second";
  const std::int64_t second = Start(1, first);
  EXPECT_NE(second, first);
  EXPECT_EQ(StartStatus(1, first), Refused) << "the same chart started twice from the one before it";
  EXPECT_EQ(FinishStatus(second, 1), 0);
  EXPECT_EQ(StartStatus(1, second), Refused) << "past the last chart";
  EXPECT_EQ(FinishStatus(Start(2, 0), 30), 0) << "the pass opened the second grade";
}

TEST_F(GradeTest, ARunWhoseChartWasNotReportedAliveEndsAndOnlyAFreshRunGoesOn) {
  const std::int64_t first = Start(1, 0);
  // The life ran out: the game reports nothing, and the next chart cannot follow.
  EXPECT_EQ(StartStatus(1, first), Refused);
  const std::int64_t again = Start(1, 0);
  EXPECT_EQ(FinishStatus(first, 50), Ended) << "the run given up for a new one";
  EXPECT_EQ(FinishStatus(again, 0), 0);
  EXPECT_EQ(StartStatus(1, again), Refused) << "a chart ended without life";
  EXPECT_EQ(StartStatus(2, 0), Refused) << "no pass";
}

// A chart's life is the one it began with, moved by the grade's rate for each judgement (one up for a perfect note,
// ten down for a miss) and never above the top: a life that the judgements cannot have left is refused, so that no run
// goes on, nor is passed, on life that its charts did not leave.
TEST_F(GradeTest, AChartsLifeIsWhatItsJudgementsLeaveOfTheLifeItBeganWith) {
  const struct {
    int Perfect, Miss, Life, Status;
  } firsts[] = {
      {0, 100, 100, Refused},                  // every note missed
      {0, 100, 1, Refused},   {0, 100, 0, 0},  // the life ran out, far short of what the misses would take
      {0, 11, 0, 0},                           // the last miss took more than the ten left
      {90, 10, 91, Refused},                   // a life of 100 that gains 90 and loses 100
      {90, 10, 90, 0},
  };
  std::int64_t run = 0;
  for (const auto& [perfect, miss, life, status] : firsts) {
    SCOPED_TRACE(testing::Message() << perfect << " perfect, " << miss << " missed, life " << life);
    run = Start(1, 0);
    EXPECT_EQ(FinishStatus(run, life, perfect, miss), status);
  }
  const std::int64_t second = Start(1, run);
  EXPECT_EQ(FinishStatus(second, 96, 5, 0), Refused) << "more than the 90 it began with and five perfect notes give";
  EXPECT_EQ(FinishStatus(second, 95, 5, 0), 0);
  EXPECT_EQ(StartStatus(2, 0), 0) << "passed on the life that was left";
}

// A chart reported after its season has ended is refused, as the other modes' finishes are, and passes nothing.
TEST_F(GradeTest, AChartReportedAfterItsSeasonIsRefused) {
  GradeSeasonMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "3001-01-06"}])");
  const auto command = [](const std::string& line) { return SendControlCommand(Config::SourcePath(), line); };
  command("clock 3001-01-05T12:00");
  const std::int64_t first = Start(1, 0);
  EXPECT_EQ(FinishStatus(first, 40), 0);
  const std::int64_t second = Start(1, first);
  command("clock +2d");
  EXPECT_EQ(FinishStatus(second, 30), ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(StartStatus(2, 0), ToInt(ApiStatusCode::TermsNotValid));
}

}  // namespace
}  // namespace DevServer
