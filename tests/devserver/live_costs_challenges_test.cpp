#include <string>
#include <utility>

#include "game/masters/challenges/championship_master.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/championship_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/grade_service.h"
#include "shared/services/quest_service.h"
#include "shared/services/tower_service.h"
#include "tests/devserver/live_costs.h"

// The challenges' rows of docs/live_costs.md: each kind starts and finishes its plays through its own service.
namespace DevServer {
namespace {

/// A finish of `playIdx` with the table's fair score.
Ref<LiveFinishRequest> FairFinish(std::int64_t playIdx) {
  const auto report = New<LiveFinishRequest>();
  report->PlayIdx = playIdx;
  report->ScoreData = LiveCostsTest::FairScore();
  return report;
}

/// A deck of sixteen slots that holds the player's first card.
Array<int> DeckOfOne(LiveCostsTest& test) {
  auto cards = Array<int>::Repeat(0, RaidAllStarSoloLiveStartRequest::CardCount);
  cards[0] = test.Player().User()->Cards().Keys()[0];
  return cards;
}

/// The one all-star boss of the tests' raid, whose challenge costs three of stock 4.
class RaidAllStar : public LiveKind {
 public:
  static constexpr int Stock = 4, Boss = 5;

  explicit RaidAllStar(LiveCostsTest& test) : _test(test) {
    ItemsPerStart = 3;
    FinishOperation = "IEventRaidService/FinishRaidAllStarLiveAsync";
  }

  void Prepare() override {
    LoadOneAllStarBoss();
    LiveCostsTest::Control(Format("stock {0} 10", Stock));
  }
  StartedPlay Start(const std::string& token) override {
    const auto request = New<RaidAllStarSoloLiveStartRequest>();
    request->EventAggregationId = Boss;
    request->ChartId = 21;
    request->CardIds = DeckOfOne(_test);
    return {ResultOf(_test.WithToken<IEventRaidService>(token).StartRaidAllStarSoloLiveAsync(request))->PlayIdx};
  }
  int Finish(std::int64_t playIdx, const std::string& token) override {
    return StatusOf(_test.WithToken<IEventRaidService>(token).FinishRaidAllStarLiveAsync(FairFinish(playIdx)));
  }
  int Items() override { return _test.Player().User()->Stocks().GetValueOrDefault(Stock); }
  int Counted() override { return ParseInt(LiveCostsTest::Control("raid-all-star-play reported")); }

 private:
  LiveCostsTest& _test;
};
LIVE_COST_KIND("raid all-star", RaidAllStar);

/// A set list of league 2 that may be played five times a day, each start taking one of the day's entry rights.
class Championship : public LiveKind {
 public:
  static constexpr int League = 2, Setlist = 21;

  explicit Championship(LiveCostsTest& test) : _test(test) {
    ItemsPerStart = 1;
    FinishOperation = "IChampionshipService/FinishAsync";
  }

  void Prepare() override {
    ChampionshipMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01",
                                              "CanEntry": true}])");
    ChampionshipLeagueMaster::Table().LoadJson(R"([{"Id": 2, "ChampionshipPrimaryKey": 1}])");
    ChampionshipSetlistMaster::Table().LoadJson(
        R"([{"Id": 21, "LeaguePrimaryKey": 2, "DayLimit": 5, "Charts": [21]}])");
    ResultOf(_test.Player().Open<IChampionshipService>().SelectLeagueAsync(League));
  }
  StartedPlay Start(const std::string& token) override {
    return {ResultOf(_test.WithToken<IChampionshipService>(token).StartAsync(Setlist)).first};
  }
  int Finish(std::int64_t playIdx, const std::string& token) override {
    return StatusOf(_test.WithToken<IChampionshipService>(token).FinishAsync(FairFinish(playIdx)));
  }
  /// The entry rights left today.
  int Items() override {
    const auto statuses = ResultOf(_test.Player().Open<IChampionshipService>().GetSetlistStatusesAsync(League));
    return statuses.First([](const auto& status) { return status->Id == Setlist; })->RemainingCount();
  }
  int Counted() override { return ParseInt(LiveCostsTest::Control("championship finished")); }

 private:
  LiveCostsTest& _test;
};
LIVE_COST_KIND("championship", Championship);

/// A challenge on chart 21 that costs nothing, finished through `Service` and counted by the chart's clears.
template <class Service>
class ChartChallenge : public LiveKind {
 public:
  ChartChallenge(LiveCostsTest& test, std::string finishOperation) : _test(test) {
    FinishOperation = std::move(finishOperation);
  }

  int Finish(std::int64_t playIdx, const std::string& token) override {
    return StatusOf(_test.WithToken<Service>(token).FinishAsync(FairFinish(playIdx)));
  }
  int Counted() override { return _test.ClearCount(21); }

 protected:
  LiveCostsTest& _test;
};

/// The first floor of tower 1, on chart 21; a tower costs nothing.
class Tower : public ChartChallenge<ITowerService> {
 public:
  explicit Tower(LiveCostsTest& test) : ChartChallenge(test, "ITowerService/FinishAsync") {}

  void Prepare() override {
    TowerStageMaster::Table().LoadJson(
        R"([{"TowerPrimaryKey": 1, "Order": 1, "MusicsPrimaryKey": [2], "TargetScore": 100}])");
  }
  StartedPlay Start(const std::string& token) override {
    const auto request = New<TowerStartRequest>();
    request->TowerId = 1;
    request->Order = 1;
    request->ChartId = 21;
    request->CardIds = DeckOfOne(_test);
    return {ResultOf(_test.WithToken<ITowerService>(token).StartAsync(request))};
  }
};
LIVE_COST_KIND("tower", Tower);

/// The first chart of a graded run; each start of the table's begins a run anew, giving up the one before.
class GradedRun : public ChartChallenge<IGradeService> {
 public:
  explicit GradedRun(LiveCostsTest& test) : ChartChallenge(test, "IGradeService/FinishAsync") {}

  void Prepare() override {
    GradeSeasonMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01"}])");
    GradeMusicListMaster::Table().LoadJson(R"([{"Id": 1, "SeasonPrimaryKey": 1, "MaxHP": 1000,
      "EvaluationRate": [1, 0, -2, -5, -10], "Charts": [21, 21], "IsHidden": [0, 0]}])");
  }
  StartedPlay Start(const std::string& token) override {
    const auto request = New<GradeStartRequest>();
    request->GradeId = 1;
    request->ChartId = 21;
    request->DeckId = _test.Player().User()->MainDeckId;
    return {ResultOf(_test.WithToken<IGradeService>(token).StartAsync(request))};
  }
};
LIVE_COST_KIND("graded run", GradedRun);

/// Block 11 of a quest map of three rewarded plays a day, on its own chart and deck; a finish that clears it uses one.
class Quest : public LiveKind {
 public:
  explicit Quest(LiveCostsTest& test) : _test(test) { FinishOperation = "IQuestService/FinishAsync"; }

  void Prepare() override {
    QuestMapMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01",
                                          "MaxPlayableCount": 3}])");
    QuestBlockMaster::Table().LoadJson(R"([{"Id": 11, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21,
                                            "ConditionType": "MaxCombo", "ConditionValue": 40, "DeckPower": 200000}])");
  }
  StartedPlay Start(const std::string& token) override {
    return {ResultOf(_test.WithToken<IQuestService>(token).StartAsync(11, false))};
  }
  int Finish(std::int64_t playIdx, const std::string& token) override {
    return StatusOf(_test.WithToken<IQuestService>(token).FinishAsync(FairFinish(playIdx), 0, 0));
  }
  /// The rewarded plays used today.
  int Counted() override {
    return 3 - ResultOf(_test.Player().Open<IQuestService>().GetStatusAsync()).First()->PlayableCount;
  }

 private:
  LiveCostsTest& _test;
};
LIVE_COST_KIND("quest", Quest);

}  // namespace
}  // namespace DevServer
