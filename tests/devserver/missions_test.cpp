/*
 * Drives missions, achievements and the tutorial's phase through the services a phone calls, with
 * control commands standing in for play and for the passing of days. Most tests follow one
 * pattern: a claim made too early is refused, a count makes it claimable, it pays, and a second
 * claim is refused. Payment is checked as a difference from the coins held at a chosen moment, so
 * the order of reading the balance and claiming matters. The last two tests leave rewards aside
 * and check that the tutorial's phase does not go back.
 */
#include "game/masters/missions/mission_master.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, MissionsCountRealPlayPayOnceOpenTheNextStepAndResetWithTheGameDay) {
  auto missions = _phone->Open<IMissionService>();
  // Stock 1 is what the rewards below are paid in; sums are taken relative to this balance.
  const int coins = _phone->User()->Stocks()[1];
  // Asks the server anew on each call, so every check sees the state after the step before it.
  const auto daily = [&] { return ResultOf(missions.GetMissionDetailsAsync(MissionCategory::Daily))->Groups.At(1); };
  // Signing up was the day's login; lives are yet to be cleared, and step 2 is closed.
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Daily], 1);
  // Mission 11 still lacks its lives, and panel 1 cannot be claimed while its missions are open.
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(11)), int(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(missions.ReceivePanelRewardAsync(1)), int(ApiStatusCode::DataError));
  SendControlCommand(Config::SourcePath(), "mission-count 2 5");
  // Five lives were counted, yet the mission shows 2: its value stops at its goal.
  EXPECT_EQ(daily()->Panels.At(1)->Values.At(11)->Value, 2);
  // Mission 21 belongs to step 2, which stays closed until the first step has been claimed.
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(21)), int(ApiStatusCode::DataError));
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Daily], 2);

  EXPECT_EQ(ResultOf(missions.ReceiveDetailRewardAsync(12))->Stocks[1], coins + 10);
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(12)), int(ApiStatusCode::DataError));
  // Mission 12 is already paid, so this claim adds the 10 of mission 11 and the 100 of the panel:
  // 10 + 10 + 100 = 120 over the start.
  const auto all = ResultOf(missions.ReceiveGroupAllRewardsAsync(1));
  EXPECT_EQ(all->Inventory->Stocks[1], coins + 10 + 10 + 100);
  EXPECT_EQ(all->Group->Step, 2);
  EXPECT_EQ(all->Group->Panels.At(1)->State, AchieveState::Completed);
  EXPECT_EQ(all->Group->Panels.At(2)->Values.At(21)->State, AchieveState::None);
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Daily], 0);

  // A new game day puts the group back to step 1 and clears progress and claims alike. Mission 12
  // is open again, as the clock's move is no login; coins already paid stay.
  SendControlCommand(Config::SourcePath(), "clock +1d");
  const auto nextDay = daily();
  EXPECT_EQ(nextDay->Step, 1);
  EXPECT_EQ(nextDay->Panels.At(1)->Values.At(11)->Value, 0);
  EXPECT_EQ(nextDay->Panels.At(1)->Values.At(12)->State, AchieveState::None);
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 120);
}

// A mission completed in its group's term pays nothing once the group's term has ended, alone or with the others.
TEST_F(HandlerTest, AMissionOfAGroupPastItsTermIsNotPaid) {
  auto missions = _phone->Open<IMissionService>();
  // The count must come before the table below changes, so that the missions are complete and only
  // the group's ended term can refuse them.
  SendControlCommand(Config::SourcePath(), "mission-count 2 5");
  const int coins = _phone->User()->Stocks()[1];
  MissionGroupMaster::Table().LoadJson(R"([
    {"Id": 1, "Category": "Daily", "ResetType": "Daily", "StartDate": "2001-01-01", "EndDate": "2002-01-01"},
    {"Id": 5, "Category": "Tutorial", "StartDate": "2001-01-01", "EndDate": "9001-01-01"}])");
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(12)), int(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(missions.ReceiveGroupAllRewardsAsync(1)), int(ApiStatusCode::DataError));
  EXPECT_EQ(_phone->User()->Stocks()[1], coins);
}

TEST_F(HandlerTest, OnlyAPaidMissionOrPanelCanBeMadeClaimableAgainAndThenItPaysOnceMore) {
  auto missions = _phone->Open<IMissionService>();
  const auto control = [](const std::string& command) { SendControlCommand(Config::SourcePath(), command); };
  // The login mission waits and the panel is not complete: neither has paid.
  EXPECT_THROW(control("mission-unclaim 12"), ArgumentError);
  EXPECT_THROW(control("mission-panel-unclaim 1"), ArgumentError);
  EXPECT_THROW(control("mission-panel-unclaim 99"), ArgumentError);
  // Two lives are just enough for mission 11, so the claim of the whole group pays both missions
  // and the panel.
  control("mission-count 2 2");
  ResultOf(missions.ReceiveGroupAllRewardsAsync(1));
  // Read after the first payment, so the sums below hold only what is paid the second time.
  const int coins = _phone->User()->Stocks()[1];

  control("mission-unclaim 12");
  control("mission-panel-unclaim 1");
  // The panel pays again only once its missions have all been received again.
  EXPECT_EQ(StatusOf(missions.ReceivePanelRewardAsync(1)), int(ApiStatusCode::DataError));
  // Mission 11 was never reopened and still counts as received, so claiming 12 alone makes the
  // panel claimable again.
  EXPECT_EQ(ResultOf(missions.ReceiveDetailRewardAsync(12))->Stocks[1], coins + 10);
  EXPECT_EQ(ResultOf(missions.ReceivePanelRewardAsync(1))->Stocks[1], coins + 10 + 100);
  EXPECT_EQ(StatusOf(missions.ReceivePanelRewardAsync(1)), int(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(12)), int(ApiStatusCode::DataError));
}

TEST_F(HandlerTest, BeginnersMissionsCountAheadOpenTheirNextStepOnEachClaimAndLeaveHomeWhenDone) {
  auto missions = _phone->Open<IMissionService>();
  // Whether the home screen still offers the beginners' missions.
  const auto offered = [&] {
    return ResultOf(_phone->Open<IHomeService>().GetHomeDataAsync({}))->BeginnerMissionAvailable;
  };
  const auto chain = [&] { return ResultOf(missions.GetMissionDetailsAsync(MissionCategory::Tutorial))->Groups.At(5); };
  EXPECT_TRUE(offered());
  // What the tutorial has the player do ahead of a step counts, but waits for its step.
  SendControlCommand(Config::SourcePath(), "mission-count 2 1");
  EXPECT_EQ(chain()->Step, 1);
  EXPECT_EQ(chain()->Panels.At(52)->Values.At(502)->State, AchieveState::JustComplete);
  // Complete but refused: mission 502 sits in step 2 while the chain is at step 1.
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(502)), int(ApiStatusCode::DataError));

  SendControlCommand(Config::SourcePath(), "mission-count 10 1");
  // Claiming the mission is enough to complete panel 51 and open step 2; no claim of the panel is
  // needed.
  ResultOf(missions.ReceiveDetailRewardAsync(501));
  EXPECT_EQ(chain()->Step, 2);
  EXPECT_EQ(chain()->Panels.At(51)->State, AchieveState::Completed);
  EXPECT_TRUE(offered());
  // The live counted before step 2 opened is what pays here, with no further count.
  ResultOf(missions.ReceiveDetailRewardAsync(502));
  EXPECT_EQ(StatusOf(missions.ReceiveDetailRewardAsync(502)), int(ApiStatusCode::DataError));
  // That was the chain's last claim, so home stops offering it.
  EXPECT_FALSE(offered());
}

TEST_F(HandlerTest, AchievementsClaimOneThenAllAlongTheirChainsAndOnlyOnce) {
  auto missions = _phone->Open<IMissionService>();
  const int coins = _phone->User()->Stocks()[1];
  EXPECT_EQ(StatusOf(missions.ReceiveAchievementRewardAsync(1)), int(ApiStatusCode::DataError));
  // A count of 3 completes both achievements 1 and 2 of the first chain at once.
  SendControlCommand(Config::SourcePath(), "mission-count 2 3");
  auto chains = ResultOf(missions.GetAchievementStatusAsync());
  // The current achievement is the first not received; the others that wait are listed apart, each once.
  EXPECT_EQ(chains.At(1)->ClearNotRewardIds, Array<int>{2});
  EXPECT_EQ(chains.At(1)->CurrentId, 1);
  EXPECT_EQ(chains.At(1)->Value, 3);
  EXPECT_EQ(chains.At(2)->ClearNotRewardIds, Array<int>{});
  // The badge counts the current achievement as well as those listed apart: 1 and 2.
  EXPECT_EQ(ResultOf(missions.GetMissionNotRewardBadgesAsync())[MissionCategory::Achievement], 2);

  EXPECT_EQ(ResultOf(missions.ReceiveAchievementRewardAsync(1))->Stocks[1], coins + 10);
  EXPECT_EQ(StatusOf(missions.ReceiveAchievementRewardAsync(1)), int(ApiStatusCode::DataError));
  EXPECT_EQ(ResultOf(missions.GetAchievementStatusAsync()).At(1)->CurrentId, 2);
  // Achievement 1 was claimed alone for 10, so only 2 is left, and its 100 brings the total to
  // 110.
  const auto all = ResultOf(missions.ReceiveAllAchievementReward2Async());
  EXPECT_EQ(all->ReceivedIds, Array<int>{2});
  EXPECT_EQ(all->Inventory->Stocks[1], coins + 110);
  EXPECT_EQ(all->CurrentValues, (Map<int, int>{{1, 3}, {2, 3}, {3, 0}}));
  // With nothing left to claim this succeeds with an empty list, where a single repeated claim
  // gives an error.
  EXPECT_EQ(ResultOf(missions.ReceiveAllAchievementReward2Async())->ReceivedIds, Array<int>{});
  chains = ResultOf(missions.GetAchievementStatusAsync());
  // A chain whose achievements have all been received has 0 as its current one.
  EXPECT_EQ(chains.At(1)->CurrentId, 0);
  EXPECT_EQ(chains.At(1)->ClearNotRewardIds, Array<int>{});
  EXPECT_EQ(_phone->User()->Stocks()[1], coins + 110);
}

TEST_F(HandlerTest, TheTutorialPhaseOnlyMovesOnAndEndsAtNone) {
  auto user = _phone->Open<IUserService>();
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::FinishSetlist)), TutorialPhase::FinishSetlist);
  // Asking for an earlier phase is no error: the answer is the phase the player already has.
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::StartClub)), TutorialPhase::FinishSetlist);
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::None)), TutorialPhase::None);
  // None is final, so a phase asked for afterwards changes nothing.
  EXPECT_EQ(ResultOf(user.ProcessTutorialPhaseAsync(TutorialPhase::StartClub)), TutorialPhase::None);
}

TEST_F(HandlerTest, TheTutorialsDrawTakesThePhaseOnOnceThoughItsReportIsLost) {
  constexpr int TutorialDraw = 70;
  // Set before the sign-up, since it decides the phase a new account begins in.
  _server->Options.NewAccountPhase = TutorialPhase::FinishCardUpgrade;
  const auto beginner = New<Phone>();
  beginner->SignUp();
  const auto gacha = beginner->Open<IGachaService>();
  ResultOf(gacha.DrawGachaAsync(TutorialDraw, 1));
  // The draw itself moved the phase on, before any report from the phone.
  EXPECT_EQ(beginner->User()->TutorialPhase, TutorialPhase::FinishGacha);
  EXPECT_EQ(StatusOf(gacha.DrawGachaAsync(TutorialDraw, 1)), ToInt(ApiStatusCode::LimitExceed));
  // The report that comes after the draw is still accepted and leaves the phase where the draw put
  // it.
  EXPECT_EQ(ResultOf(beginner->Open<IUserService>().ProcessTutorialPhaseAsync(TutorialPhase::FinishGacha)),
            TutorialPhase::FinishGacha);

  // Drawn after the tutorial, as a link might, it moves nothing back.
  _server->Options.NewAccountPhase = TutorialPhase::FinishBeginning;
  // A second player is needed, as the first has used up the one draw allowed.
  const auto later = New<Phone>();
  later->SignUp();
  ResultOf(later->Open<IGachaService>().DrawGachaAsync(TutorialDraw, 1));
  EXPECT_EQ(later->User()->TutorialPhase, TutorialPhase::FinishBeginning);
}

}  // namespace
}  // namespace DevServer
