#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/live_service.h"
#include "shared/services/present_service.h"
#include "shared/services/user_response.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

// The all-star deck of sixteen is kept per raid event, of the player's own cards each once; an empty list gives it
// back to the recommendation. An event that is no raid, or not within its term, keeps none.
TEST_F(HandlerTest, ARaidEventsAllStarDeckHoldsOnlyOwnCardsOnce) {
  EventMaster::Table().LoadJson(R"([
    {"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"Id": 22, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "2002-01-01"},
    {"Id": 23, "Type": "Medley", "StartDate": "2001-01-01", "EndDate": "9001-01-01"}])");
  auto raid = _phone->Open<IEventRaidService>();
  EXPECT_TRUE(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)).IsEmpty());
  const int owned = _phone->User()->Cards().Keys()[0];
  auto deck = Array<int>::Repeat(0, RaidAllStarSoloLiveStartRequest::CardCount);
  deck[3] = owned;
  ResultOf(raid.ModifyRaidAllStarDeckContentAsync(21, deck));
  EXPECT_EQ(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)), deck);

  const int refused = ToInt(ApiStatusCode::BadRequest);
  for (const auto& wrong : RefusedDecksOfSixteen(deck, owned)) {
    EXPECT_EQ(StatusOf(raid.ModifyRaidAllStarDeckContentAsync(21, wrong)), refused);
  }
  EXPECT_EQ(StatusOf(raid.ModifyRaidAllStarDeckContentAsync(23, deck)), refused);
  EXPECT_EQ(StatusOf(raid.GetRaidAllStarDeckContentAsync(22)), ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)), deck);

  ResultOf(raid.ModifyRaidAllStarDeckContentAsync(21, {}));
  EXPECT_TRUE(ResultOf(raid.GetRaidAllStarDeckContentAsync(21)).IsEmpty());
}

// The bosses that can be fought are the event's ordinary ones within their term; a special boss, another event's and
// one out of term are not. The generated players have worn each down since its start, never past its HP.
TEST_F(HandlerTest, ARaidsActiveBossesAreItsOrdinaryOnesInTerm) {
  EventMaster::Table().LoadJson(R"([
    {"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"Id": 22, "Type": "Raid", "StartDate": "2001-01-01", "EndDate": "2002-01-01"}])");
  RaidBossMaster::Table().LoadJson(R"([
    {"AggregationPrimaryKey": 1, "EventId": 21, "Hp": 1000, "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 2, "EventId": 21, "Hp": 5000, "StartDate": "9000-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 3, "EventId": 21, "Hp": 1000, "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 4, "EventId": 22, "Hp": 1000, "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 5, "EventId": 21, "Hp": 3000000000, "StartDate": "2001-01-01",
     "EndDate": "9001-01-01"}])");
  RaidSpecialBossMaster::Table().LoadJson(R"([{"GroupId": 1, "BossIds": [3], "EventId": 21}])");
  auto raid = _phone->Open<IEventRaidService>();
  const auto answer = ResultOf(raid.GetActiveBossesAsync(21));
  ASSERT_EQ(answer->Bosses.Count(), 2);
  EXPECT_EQ(answer->Bosses[0]->BossId, 1);
  EXPECT_EQ(answer->Bosses[1]->BossId, 5);
  for (const auto& boss : answer->Bosses) {
    EXPECT_GE(boss->Number, 1);
    EXPECT_GT(boss->Hp, 0);
    EXPECT_LE(boss->Hp, boss->Master()->Hp);
  }
  EXPECT_GT(answer->Bosses[0]->Number, 1) << "a small boss has fallen many times since 2001";
  // A boss that has just come stands whole until the others come, an hour later.
  RaidBossMaster::Table().LoadJson(
      R"([{"AggregationPrimaryKey": 6, "EventId": 21, "Hp": 1000, "StartDate": "2030-01-01T00:00",
                                        "EndDate": "9001-01-01"}])");
  for (const auto& [clock, hp] :
       {std::pair{"clock 2030-01-01T00:59", 1000}, std::pair{"clock 2030-01-01T04:00", 500}}) {
    SendControlCommand(Config::SourcePath(), clock);
    EXPECT_EQ(ResultOf(raid.GetActiveBossesAsync(21))->Bosses.First()->Hp, hp) << clock;
  }
  EXPECT_EQ(answer->TotalDefeatCount, 0);
  EXPECT_EQ(StatusOf(raid.GetActiveBossesAsync(22)), ToInt(ApiStatusCode::TermsNotValid));
}

// An all-star boss's live costs one challenge of the event's item, paid at its start; its report wears the boss down by
// the score, once. A replayed report, another play's, an ordinary or ended boss, or a deck of cards not the player's
// are refused.
TEST_F(HandlerTest, AnAllStarBossLiveIsPaidOnceAndWearsTheBossDownOnce) {
  EventMaster::Table().LoadJson(
      R"([{"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "ReceptionCloseDate": "9000-01-01",
                                     "EndDate": "9001-01-01", "StockId": 4, "StockAmountPerUse": 3}])");
  RaidBossMaster::Table().LoadJson(R"([
    {"AggregationPrimaryKey": 1, "EventId": 21, "Hp": 1000, "StartDate": "2001-01-01", "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 3, "EventId": 21, "Hp": 900000000000, "StartDate": "9000-01-01",
     "EndDate": "9001-01-01"},
    {"AggregationPrimaryKey": 4, "EventId": 21, "Hp": 900000000000, "StartDate": "2001-01-01",
     "EndDate": "2002-01-01"},
    {"AggregationPrimaryKey": 5, "EventId": 21, "Hp": 900000000000, "StartDate": "2026-01-01",
     "EndDate": "9001-01-01"}])");
  RaidSpecialBossMaster::Table().LoadJson(R"([{"GroupId": 1, "BossIds": [3, 4, 5], "EventId": 21,
                                               "RaidType": "AllStarRaid"}])");
  EventAggregationBaseMaster::Table().LoadJson(
      R"([{"Id": 5, "EventPrimaryKey": 21, "AggregationType": "EngineSpecific"}])");
  SendControlCommand(Config::SourcePath(), "stock 4 7");
  auto raid = _phone->Open<IEventRaidService>();
  const int card = _phone->User()->Cards().Keys()[0];
  const auto request = [&](int bossId) {
    const auto start = New<RaidAllStarSoloLiveStartRequest>();
    start->EventAggregationId = bossId;
    start->ChartId = 21;
    start->CardIds = Array<int>::Repeat(0, RaidAllStarSoloLiveStartRequest::CardCount);
    start->CardIds[0] = card;
    return start;
  };
  const auto report = [](std::int64_t playIdx, int score) {
    const auto finish = New<LiveFinishRequest>();
    finish->PlayIdx = playIdx;
    finish->ScoreData = {.Score = score, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
    return finish;
  };

  const int refused = ToInt(ApiStatusCode::BadRequest);
  auto noChart = request(5);
  noChart->ChartId = 99;
  Array<Ref<RaidAllStarSoloLiveStartRequest>> wrongs = {request(1), noChart};
  for (const auto& cards : RefusedDecksOfSixteen(request(5)->CardIds, card).Concat({Array<int>::Repeat(0, 16)})) {
    wrongs.Add(request(5));
    wrongs.Last()->CardIds = cards;
  }
  for (const auto& wrong : wrongs) {
    EXPECT_EQ(StatusOf(raid.StartRaidAllStarSoloLiveAsync(wrong)), refused) << Join(" ", wrong->CardIds);
  }
  for (const int outOfTerm : {3, 4}) {
    EXPECT_EQ(StatusOf(raid.StartRaidAllStarSoloLiveAsync(request(outOfTerm))), ToInt(ApiStatusCode::TermsNotValid));
  }
  {
    // Counting the results: the event takes no more lives, so no challenge is paid for.
    EventMaster::Table().LoadJson(R"([{"Id": 21, "Type": "Raid", "StartDate": "2001-01-01",
                                       "ReceptionCloseDate": "2002-01-01", "EndDate": "9001-01-01", "StockId": 4,
                                       "StockAmountPerUse": 3}])");
    EXPECT_EQ(StatusOf(raid.StartRaidAllStarSoloLiveAsync(request(5))), ToInt(ApiStatusCode::TermsNotValid));
    EventMaster::Table().LoadJson(R"([{"Id": 21, "Type": "Raid", "StartDate": "2001-01-01",
                                       "ReceptionCloseDate": "9000-01-01", "EndDate": "9001-01-01", "StockId": 4,
                                       "StockAmountPerUse": 3}])");
  }
  EXPECT_EQ(_phone->User()->Stocks()[4], 7) << "nothing refused is paid for";

  const auto first = ResultOf(raid.StartRaidAllStarSoloLiveAsync(request(5)));
  EXPECT_EQ(first->AffectedStocks[4], 4);
  const auto second = ResultOf(raid.StartRaidAllStarSoloLiveAsync(request(5)));
  EXPECT_EQ(second->AffectedStocks[4], 1);
  EXPECT_EQ(StatusOf(raid.StartRaidAllStarSoloLiveAsync(request(5))), ToInt(ApiStatusCode::StockNotEnough));

  const int ended = ToInt(ApiStatusCode::LiveAlreadyEnded);
  EXPECT_EQ(StatusOf(raid.FinishRaidAllStarLiveAsync(report(first->PlayIdx, 150))), ended) << "a play given up";
  const auto hp = [&] { return SendControlCommand(Config::SourcePath(), "raid-boss 5"); };
  const auto result = ResultOf(raid.FinishRaidAllStarLiveAsync(report(second->PlayIdx, 150)));
  EXPECT_EQ(result->EventAggregationId, 5);
  ASSERT_NE(result->ClearInfo, nullptr);
  EXPECT_EQ(result->ClearInfo->Score, 150);
  EXPECT_NE(hp().find("dealt 150"), std::string::npos) << hp();
  EXPECT_EQ(StatusOf(raid.FinishRaidAllStarLiveAsync(report(second->PlayIdx, 150))), ended) << "the same report again";
  EXPECT_NE(hp().find("dealt 150"), std::string::npos) << hp();
  EXPECT_EQ(_phone->User()->Stocks()[4], 1);
}

// An all-star live's challenge is paid by its start and stays paid however the live ends, as its retire notice says:
// killed in the live, gone back to the title, retired (the game then asks for the bosses), its start asked again and
// then left, or reported. No sign-in gives anything back, and none closes the play: a finish that the game kept and
// sends after the next launches is counted once, and the same finish sent again with its token is answered from the
// record without counting it twice.
TEST_F(HandlerTest, AnAllStarChallengeStaysPaidHoweverItsLiveEnds) {
  LoadOneAllStarBoss();
  const std::string token = _phone->SignUp()->UserToken;
  const auto start = OneAllStarBossStart(_phone->User()->Cards().Keys()[0]);
  const auto finishOf = &OneAllStarBossFinish;
  const auto signIn = [&] {
    const auto game = New<Phone>();
    ResultOf(game->Open<ILoginService>().LoginAsync(nullptr, token, ""));
    return game;
  };
  const auto command = [](const std::string& line) { return SendControlCommand(Config::SourcePath(), line); };

  // Each case's start and finish carry tokens of their own.
  int starts = 0;
  const auto withToken = [&](Phone& game, const char* call) {
    return WithHeaders(game.Open<IEventRaidService>(), {{HeaderKeys::RequestToken, Format("{0}-{1}", call, starts)}});
  };
  struct Case {
    const char* What;
    std::function<void(Phone& game, std::int64_t playIdx)> Then;
    bool IsReported;
  };
  const std::vector<Case> cases = {
      {"killed in the live", [](Phone&, std::int64_t) {}, false},
      {"back to the title",
       [](Phone& game, std::int64_t) { ResultOf(game.Open<IInitService>().InitializeAsync(New<DeviceRequest>())); },
       false},
      {"retired",
       [](Phone& game, std::int64_t) { ResultOf(game.Open<IEventRaidService>().GetActiveSpecialBossesAsync(21)); },
       false},
      {"asked again, then back to the bosses",
       [&](Phone& game, std::int64_t playIdx) {
         EXPECT_EQ(ResultOf(withToken(game, "start").StartRaidAllStarSoloLiveAsync(start))->PlayIdx, playIdx);
         ResultOf(game.Open<IEventRaidService>().GetActiveSpecialBossesAsync(21));
       },
       false},
      {"reported",
       [&](Phone& game, std::int64_t playIdx) {
         ResultOf(withToken(game, "finish").FinishRaidAllStarLiveAsync(finishOf(playIdx)));
       },
       true},
  };
  for (const Case& each : cases) {
    command("stock 4 7");
    const int reported = std::stoi(command("raid-all-star-play reported"));
    const auto game = signIn();
    const auto started = ResultOf(withToken(*game, "start").StartRaidAllStarSoloLiveAsync(start));
    EXPECT_EQ(started->AffectedStocks[4], 4) << each.What;
    each.Then(*game, started->PlayIdx);
    for (int launch = 0; launch < 2; ++launch) {
      EXPECT_EQ(signIn()->User()->Stocks()[4], 4) << each.What << ", launch " << launch + 1;
    }
    EXPECT_EQ(command("raid-all-star-play"), each.IsReported ? "none" : Format("open {0}", started->PlayIdx))
        << each.What;

    // The finish that the game kept, sent after the launches, and then sent again with its token.
    const auto last = signIn();
    if (!each.IsReported) {
      EXPECT_EQ(ResultOf(withToken(*last, "finish").FinishRaidAllStarLiveAsync(finishOf(started->PlayIdx)))
                    ->ClearInfo->Score,
                150)
          << each.What;
    }
    EXPECT_EQ(ResultOf(withToken(*last, "finish").FinishRaidAllStarLiveAsync(finishOf(started->PlayIdx)))
                  ->EventAggregationId,
              5)
        << each.What;
    EXPECT_EQ(StatusOf(last->Open<IEventRaidService>().FinishRaidAllStarLiveAsync(finishOf(started->PlayIdx))),
              ToInt(ApiStatusCode::LiveAlreadyEnded))
        << each.What;
    EXPECT_EQ(std::stoi(command("raid-all-star-play reported")), reported + 1) << each.What;
    EXPECT_EQ(last->User()->Stocks()[4], 4) << each.What;
    ++starts;
  }
}

// A live on an ordinary boss deals its score to the number that stands, drops the event's item (three times on the
// day's first fight), earns local points whose step pays once, and pays the HP mark that it passes. The same report
// again, and another player's report of that play, change nothing.
TEST_F(HandlerTest, AnOrdinaryBossFightIsPaidOnce) {
  SendControlCommand(Config::SourcePath(), "clock 2030-01-01T00:00");
  EventMaster::Table().LoadJson(
      R"([{"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "ReceptionCloseDate": "9000-01-01",
                                     "EndDate": "9001-01-01", "StockId": 4, "StockAmountPerUse": 3}])");
  // The boss has just come, so the generated players have not touched it yet.
  RaidBossMaster::Table().LoadJson(R"([{"AggregationPrimaryKey": 5, "EventId": 21, "Hp": 1000000,
                                        "DailyRewardMultipliers": [3, 2], "StartDate": "2030-01-01T00:00",
                                        "EndDate": "9001-01-01"}])");
  RaidBossHpBonusMaster::Table().LoadJson(R"([{"Id": 51, "AggregationId": 5, "Hp": 999900, "Name": "HP99%"},
                                              {"Id": 52, "AggregationId": 5, "Hp": 0, "Name": "討伐"}])");
  RaidBossHpBonusDetailMaster::Table().LoadJson(
      R"([{"Id": 51, "BonusId": 51, "Category": "Stock", "RewardId": 9814, "Amount": 7},
                                                    {"Id": 52, "BonusId": 52, "Category": "Stock", "RewardId": 9814, "Amount": 1000}])");
  RaidBossLocalPointGroupMaster::Table().LoadJson(R"([{"GroupId": 5, "Name": "5", "BossIds": [5]}])");
  RaidBossLocalPointBonusMaster::Table().LoadJson(
      R"([{"Id": 51, "GroupPrimaryKey": 5, "LocalPoint": 50, "Name": "Lv.1"},
                                                      {"Id": 52, "GroupPrimaryKey": 5, "LocalPoint": 1000, "Name": "Lv.2"}])");
  RaidBossLocalPointBonusDetailMaster::Table().LoadJson(
      R"([{"Id": 51, "BonusPrimaryKey": 51, "Category": "Stock", "RewardId": 9812, "Amount": 11}])");
  EventAggregationBaseMaster::Table().LoadJson(
      R"([{"Id": 5, "EventPrimaryKey": 21, "AggregationType": "EngineSpecific"}])");
  LoadFinishMasters();
  const auto live = _phone->Open<ILiveService>();
  const auto start = New<LiveStartRequest>();
  start->SetChartIds({21});
  start->DeckId = _phone->User()->MainDeckId;
  start->SetEventAggregationId(5);
  start->VoltageUseCount = 1;
  const auto report = New<LiveFinishRequest>();
  report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
  report->ScoreData = {.Hp = 500, .Score = 150, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
  const auto held = [&](int stock) { return _phone->User()->Stocks().GetValueOrDefault(stock); };
  auto raidService = _phone->Open<IEventRaidService>();
  const int drops = held(4), marks = held(9814), steps = held(9812);
  // The others wear the boss down by the second from an hour after its coming (six hours to fell it alone), so an HP
  // read between two readings of the server's clock (told in whole seconds) lies between what the wear at each leaves.
  const auto worn = [&](int roundUp) {
    const double seconds =
        (DateTime::Parse(SendControlCommand(Config::SourcePath(), "clock")) - DateTime::Parse("2030-01-01T01:00"))
            .TotalSeconds() +
        roundUp;
    return static_cast<std::int64_t>(1000000 * std::max(0.0, seconds) / (6 * 3600));
  };
  const auto expectHp = [&](auto read) {
    const auto before = worn(0);
    const std::int64_t hp = read();
    const auto after = worn(1);
    EXPECT_LE(hp, 1000000 - 150 - before);
    EXPECT_GE(hp, 1000000 - 150 - after);
  };

  const auto wornBefore = worn(0);
  const auto result = ResultOf(live.FinishAsync(report));
  const auto wornAfter = worn(1);
  ASSERT_EQ(result->EventData.Count(), 1);
  const auto raid = result->EventData[0]->EventData.As<EventRaidData>();
  ASSERT_NE(raid, nullptr);
  ASSERT_NE(raid->TargetBossInfo, nullptr);
  EXPECT_LE(raid->TargetBossInfo->Hp, 1000000 - 150 - wornBefore);
  EXPECT_GE(raid->TargetBossInfo->Hp, 1000000 - 150 - wornAfter);
  EXPECT_EQ(raid->Damage, 150);
  ASSERT_NE(raid->LocalPointInfo, nullptr);
  EXPECT_EQ(raid->LocalPointInfo->BeforePoint, 0);
  EXPECT_EQ(raid->LocalPointInfo->AfterPoint, 60);
  EXPECT_EQ(raid->LocalPointInfo->Rewards.Count(), 1);
  const auto paid = [&] {
    EXPECT_EQ(held(4), drops + 3) << "the day's first fight drops three";
    EXPECT_EQ(held(9814), marks + 7) << "the HP mark passed, and not the fall";
    EXPECT_EQ(held(9812), steps + 11) << "the first step of the ladder";
    EXPECT_EQ(ResultOf(raidService.GetBossLocalPointsAsync(21)).GetValueOrDefault(5), 60);
    // A second count of the 150 would fall below the wear's bounds.
    expectHp([&]() -> std::int64_t {
      const auto standing = ResultOf(raidService.GetActiveBossesAsync(21));
      EXPECT_EQ(standing->Bosses.Count(), 1);
      return standing->Bosses.Any() ? standing->Bosses[0]->Hp : 0;
    });
    const auto standing = ResultOf(raidService.GetActiveBossesAsync(21));
    EXPECT_EQ(standing->TodayAttackCounts.GetValueOrDefault(5), 1);
  };
  paid();

  const int ended = ToInt(ApiStatusCode::LiveAlreadyEnded);
  EXPECT_EQ(StatusOf(live.FinishAsync(report)), ended) << "the same report again";
  const auto other = New<Phone>();
  other->SignUp();
  EXPECT_EQ(StatusOf(other->Open<ILiveService>().FinishAsync(report)), ended) << "another player's play";
  paid();
}

// A number that the player fought and that the others fell while the player was away pays the player's damage-ranking
// reward at the next visit of the event top, into the present box, once; the visits after it list and pay nothing.
// The ranking of that number places the player among the generated fighters, and names who passed each HP bonus.
TEST_F(HandlerTest, AFallenNumbersRankingRewardIsPaidAtTheNextVisitOnce) {
  SendControlCommand(Config::SourcePath(), "clock 2030-01-01T04:00");
  // The others alone fell a number in six hours: by four o'clock two thirds of the first are gone.
  LoadOneAllStarBoss(3000000, "2030-01-01T00:00");
  RaidBossHpBonusMaster::Table().LoadJson(R"([{"Id": 51, "AggregationId": 5, "Hp": 2000000, "Name": "HP2/3"},
                                              {"Id": 52, "AggregationId": 5, "Hp": 0, "Name": "討伐"}])");
  EventRankingRewardMaster::Table().LoadJson(R"([
    {"Id": 1, "AggregationPrimaryKey": 5, "LowestRanking": 1, "HighestRanking": 10, "Category": "Stock", "RewardId": 1, "Amount": 100},
    {"Id": 2, "AggregationPrimaryKey": 5, "LowestRanking": 11, "HighestRanking": 500, "Category": "Stock", "RewardId": 1, "Amount": 30}])");
  SendControlCommand(Config::SourcePath(), "stock 4 3");
  auto raid = _phone->Open<IEventRaidService>();
  auto events = _phone->Open<IEventService>();
  auto presents = _phone->Open<IPresentService>();
  const auto start = OneAllStarBossStart(_phone->User()->Cards().Keys()[0]);
  const auto started = ResultOf(raid.StartRaidAllStarSoloLiveAsync(start));
  ResultOf(raid.FinishRaidAllStarLiveAsync(OneAllStarBossFinish(started->PlayIdx)));

  const auto defeated = [&] { return ResultOf(events.GetInfoAsync(21))->EventData.As<EventRaidData>()->DefeatBosses; };
  const auto waiting = [&] { return ResultOf(presents.GetAllPresentsAsync())->Presents.Count(); };
  const int before = waiting();
  EXPECT_TRUE(defeated().IsEmpty()) << "the number still stands";
  const auto ranking = ResultOf(raid.GetRankingAsync(5, 1));
  ASSERT_FALSE(ranking->RankingInfo->AroundMeRankings.IsEmpty());
  EXPECT_EQ(ranking->HpBonusUsers.Count(), 1) << "only HP2/3 has been passed";
  EXPECT_EQ(StatusOf(raid.GetRankingAsync(5, 2)), ToInt(ApiStatusCode::BadRequest)) << "a number yet to come";

  SendControlCommand(Config::SourcePath(), "clock +3h");
  const auto fallen = defeated();
  ASSERT_EQ(fallen.Count(), 1);
  EXPECT_EQ(fallen[0]->Number, 1);
  // A hundred and fifty of three million: behind every one of the three hundred others.
  EXPECT_EQ(fallen[0]->Rank, 301);
  ASSERT_EQ(waiting(), before + 1);
  EXPECT_TRUE(defeated().IsEmpty());
  EXPECT_EQ(waiting(), before + 1) << "paid once";
}

// A live that the event's item pays for spends the amount that the start names, a whole number of the live's price;
// a special boss's live, which no voltage can pay for, costs exactly its price and is never free.
TEST_F(HandlerTest, ALivePaidWithTheEventsItemSpendsItsPriceOnce) {
  EventMaster::Table().LoadJson(
      R"([{"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "ReceptionCloseDate": "9000-01-01",
                                     "EndDate": "9001-01-01", "StockId": 4, "StockAmountPerUse": 5},
                                    {"Id": 22, "Type": "Medley", "StartDate": "2001-01-01", "ReceptionCloseDate": "9000-01-01",
                                     "EndDate": "9001-01-01", "StockId": 4, "StockAmountPerUse": 2}])");
  RaidBossMaster::Table().LoadJson(
      R"([{"AggregationPrimaryKey": 5, "EventId": 21, "Hp": 1000, "StartDate": "2001-01-01",
                                        "EndDate": "9001-01-01"}])");
  RaidSpecialBossMaster::Table().LoadJson(R"([{"GroupId": 1, "BossIds": [5], "EventId": 21}])");
  EventAggregationBaseMaster::Table().LoadJson(
      R"([{"Id": 5, "EventPrimaryKey": 21, "AggregationType": "EngineSpecific"},
                                                  {"Id": 7, "EventPrimaryKey": 22, "AggregationType": "MainAddPoint"}])");
  SendControlCommand(Config::SourcePath(), "stock 4 30");
  const auto live = _phone->Open<ILiveService>();
  const auto start = [&](int aggregationId, int voltage, int items) {
    const auto request = New<LiveStartRequest>();
    request->SetChartIds({21});
    request->DeckId = _phone->User()->MainDeckId;
    request->SetEventAggregationId(aggregationId);
    request->VoltageUseCount = voltage;
    request->BoostUseCount = items;
    return live.StartSoloLiveAsync(request);
  };
  const auto held = [&] { return _phone->User()->Stocks().GetValueOrDefault(4); };
  const int refused = ToInt(ApiStatusCode::BadRequest);
  struct Case {
    int Aggregation, Voltage, Items;
    bool IsRefused;
    int Left;
  };
  const Case cases[] = {
      {5, 1, 0, true, 30},   // the special boss for voltage alone
      {5, 0, 10, true, 30},  // twice its price
      {5, 0, 5, false, 25},  // its price, once
      {7, 0, 3, true, 25},   // not a whole number of the set list's price
      {7, 0, 6, false, 19},  // three times the price, for three times the reward
      {7, 1, 0, false, 19},  // voltage alone
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Aggregation << " " << each.Voltage << " " << each.Items);
    const int status = StatusOf(start(each.Aggregation, each.Voltage, each.Items));
    EXPECT_EQ(status == refused, each.IsRefused) << status;
    EXPECT_EQ(held(), each.Left);
  }
}

}  // namespace
}  // namespace DevServer
