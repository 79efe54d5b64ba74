#include "devserver/frame/handlers.h"
#include "devserver/live/live_records.h"
#include "devserver/missions/mission_progress.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/missions/mission_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/grade_service.h"

namespace DevServer {

/// The graded run that an account is in: each chart's start is chained to the one before it by its play id, and
/// carries on the life that the chart before it ended with.
struct GradeRun : RefCounted {
  std::int64_t PlayId = 0;
  int GradeId = 0;
  int ChartIndex = 0;
  int DeckId = 0;
  /// The life the run's current chart began with.
  int Life = 0;
  /// The current chart has been reported; a run goes on only from a reported chart that left life.
  bool IsFinished = false;
  RECORD(GradeRun, PlayId, GradeId, ChartIndex, DeckId, Life, IsFinished);
};

struct GradeRuns : RefCounted {
  std::int64_t LastPlayId = 0;
  Ref<GradeRun> Current;
  /// The grades that have been passed, which open the grades behind them.
  Array<int> Passed;
  RECORD(GradeRuns, LastPlayId, Current, Passed);
};

DEFINE_RECORD(GradeRun);
DEFINE_RECORD(GradeRuns);

namespace {

bool IsPassed(const GradeRuns& runs, int missionId) {
  return runs.Passed.Any([&](int gradeId) {
    const auto grade = GradeMusicListMaster::GetOrDefault(gradeId);
    return grade && grade->MissionPrimaryKey == missionId;
  });
}

/// The most life that a chart begun with `life` can end with after those judgements: each moves the life by the
/// grade's rate for its kind, the gauge never rises above its top, and a judgement that takes more than is left
/// leaves none, which is what a chart whose life ran out reports.
int MostLifeLeft(const GradeMusicListMaster& grade, int life, const Array<int>& evaluationCounts) {
  std::int64_t most = life;
  for (int evaluation = 0; evaluation < evaluationCounts.Count(); ++evaluation) {
    const int rate = grade.EvaluationRate.ElementAtOrDefault(std::clamp(evaluation - 1, 0, 4));
    most += static_cast<std::int64_t>(rate) * evaluationCounts[evaluation];
  }
  return static_cast<int>(std::clamp<std::int64_t>(most, 0, grade.MaxHP));
}

Ref<LiveStartRequest> LiveOf(const GradeRun& run, int chartId) {
  const auto live = New<LiveStartRequest>();
  live->SetChartIds({chartId});
  live->DeckId = run.DeckId;
  return live;
}

}  // namespace

HANDLE(IGradeService, StartAsync, Ref<GradeStartRequest> request) {
  const Account me = call.Me();
  Require(request != nullptr);
  const auto grade = GradeMusicListMaster::GetOrDefault(request->GradeId);
  Require(grade != nullptr && grade->Charts.Any());
  const auto season = grade->Season();
  Require(season && season->IsValidTerm(), ApiStatusCode::TermsNotValid);
  const auto runs = me.Get<GradeRuns>();
  for (const int missionId : grade->OpenConditionMissionDetailsPrimaryKey) Require(IsPassed(*runs, missionId));
  const auto deck = me.User()->UserDecks.GetValueOrDefault(request->DeckId);
  Require(deck && deck->IsFilledMainCards(), ApiStatusCode::MainDeckSettingNotCorrect);

  Ref<GradeRun> run;
  if (request->PlayId == 0) {
    // A new run from the first chart, with the grade's full life. An unfinished run before it is given up.
    run = New<GradeRun>();
    run->GradeId = grade->Id;
    run->Life = grade->MaxHP;
  } else {
    // The next chart of the run: only after the chart before it was reported alive, and never twice.
    run = runs->Current;
    Require(run && run->PlayId == request->PlayId && run->GradeId == grade->Id && run->IsFinished && run->Life > 0);
    Require(run->ChartIndex + 1 < grade->Charts.Count());
    run->ChartIndex++;
    run->IsFinished = false;
  }
  Require(request->ChartId == grade->Charts[run->ChartIndex]);
  const auto chart = ChartMaster::GetOrDefault(request->ChartId);
  Require(chart && chart->IsValid());
  run->DeckId = request->DeckId;
  run->PlayId = ++runs->LastPlayId;
  runs->Current = run;
  return run->PlayId;
}

HANDLE(IGradeService, FinishAsync, Ref<LiveFinishRequest> request) {
  const Account me = call.Me();
  Require(request != nullptr);
  const auto runs = me.Get<GradeRuns>();
  const Ref<GradeRun> run = runs->Current;
  Require(run && run->PlayId == request->PlayIdx && !run->IsFinished, ApiStatusCode::LiveAlreadyEnded);
  const auto grade = GradeMusicListMaster::Get(run->GradeId);
  const auto season = grade->Season();
  Require(season && season->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  const auto deck = me.User()->UserDecks.GetValueOrDefault(run->DeckId);
  Require(deck != nullptr);
  // A grade plays without skills or passives: the deck's power alone bounds the score.
  const auto live = LiveOf(*run, grade->Charts[run->ChartIndex]);
  const JudgedPlay play(*live, request, CeilingOf(*me.User(), *deck).Power, 1, ReadChartNotes(call, *live));
  const int life = request->ScoreData.Hp;
  Require(0 <= life && life <= MostLifeLeft(*grade, run->Life, request->ScoreData.GetEvaluationCounts()));
  run->IsFinished = true;
  run->Life = life;

  const auto records = RecordPlay(me, play);
  const bool passed = life > 0 && run->ChartIndex + 1 == grade->Charts.Count();
  if (passed && !runs->Passed.Contains(grade->Id)) {
    runs->Passed.Add(grade->Id);
    if (const auto mission = MissionDetailMaster::GetOrDefault(grade->MissionPrimaryKey)) CountMission(me, *mission);
  }
  return records.GetValueOrDefault(grade->Charts[run->ChartIndex]);
}

}  // namespace DevServer
