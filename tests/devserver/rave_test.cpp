#include <functional>

#include "shared/logic/event_rave.h"
#include "shared/logic/stamina_manager.h"
#include "shared/services/event_service.h"
#include "shared/services/live_service.h"
#include "shared/services/present_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

constexpr int EventId = 9;
constexpr int OpenShift = 901;
constexpr int StandByShift = 902;
constexpr int MainId = 901;

/// Four units of the four members, each card once.
const Array<int> FullDeck = {111, 121, 131, 141, 151, 161, 171, 181, 152, 162, 172, 182, 153, 163, 173, 183};

class RaveTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Control("rave-shift 901");
    for (const int cardId : FullDeck) Control("grant Card " + std::to_string(cardId));
    Control("grant Card 114");
  }
  static std::string Control(const std::string& command) { return SendControlCommand(Config::SourcePath(), command); }
  IEventRaveService Rave() { return _phone->Open<IEventRaveService>(); }

  /// A deck and four recorded songs, ready for a rave against the first opponent offered.
  Ref<EventRavePlayRequest> Prepare(int ravePoints = 1) {
    ResultOf(Rave().ModifyDeckAsync(1, FullDeck));
    for (const int musicId : {2, 3, 4, 5}) Control("rave-record " + std::to_string(musicId) + " 500000");
    const auto targets = ResultOf(Rave().GetPlayTargetAsync(EventId, OpenShift, 1));
    const auto request = New<EventRavePlayRequest>();
    request->EventId = EventId;
    request->ShiftId = OpenShift;
    request->ClubId = 1;
    request->DeckId = 1;
    request->TargetId = targets.First()->Id;
    request->StaminaUseCount = ravePoints;
    request->MusicIds = {2, 3, 4, 5};
    return request;
  }
  /// Plays a rave in the first shift, sets the club's audience unless `audience` is -1, and checks the ranking rewards
  /// in the present box at each visit of the event: none while the shift is on, the shift's band once it has ended,
  /// `atTheResults` once the results are out, and no more on a second visit.
  void ExpectRankingPresents(int audience, const Array<int>& atTheResults) {
    ResultOf(Rave().PlayRaveAsync(Prepare()));
    if (audience >= 0) Control("rave-audience 1 " + std::to_string(audience));
    const auto sent = [&] {
      Array<int> found;
      const auto box = ResultOf(_phone->Open<IPresentService>().GetAllPresentsAsync());
      for (const auto& [id, present] : box->Presents)
        if (present->Reward->Id == 9902) found.Add(present->Reward->Num);
      return found.Order();
    };
    const struct {
      const char* When;
      const char* Clock;  ///< A control command that moves the clock, or none.
      Array<int> Sent;
    } visits[] = {
        {"in the shift played", nullptr, {}},
        {"in the next shift", "rave-shift 902", {7}},
        {"a shift later", "rave-shift 903", {7}},
        {"after the results", "clock 3001-01-19T13:00", atTheResults},
        {"after the results, again", nullptr, atTheResults},
    };
    for (const auto& visit : visits) {
      SCOPED_TRACE(visit.When);
      if (visit.Clock) Control(visit.Clock);
      ResultOf(_phone->Open<IEventService>().GetInfoAsync(EventId));
      EXPECT_EQ(sent(), visit.Sent);
    }
  }
  int RavePoints() {
    return StaminaManager::GetCurrentValue(StaminaCategory::RavePoint,
                                           _phone->User()->Staminas.GetValueOrDefault(StaminaCategory::RavePoint),
                                           // The clock reads whole seconds; the stamina was stamped within one.
                                           DateTime::Parse(Control("clock")) + TimeSpan(0, 0, 1));
  }
};

TEST_F(RaveTest, TheTutorialMovesOnOnlyAfterARecordingAndNeverGoesBack) {
  EXPECT_EQ(ResultOf(Rave().GetTutorialPhaseAsync()), RaveTutorialPhase::Start);
  for (const auto phase : {RaveTutorialPhase::IsRecording, RaveTutorialPhase::Completed}) {
    EXPECT_EQ(StatusOf(Rave().UpdateTutorialPhaseAsync(phase)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  }

  // A recording's results, which find the tutorial at its start, move it on, as the recording already did.
  Control("rave-record 2 400000");
  Control("rave-phase Start");
  ResultOf(Rave().UpdateTutorialPhaseAsync(RaveTutorialPhase::IsRecording));
  EXPECT_EQ(ResultOf(Rave().GetTutorialPhaseAsync()), RaveTutorialPhase::IsRecording);
  ResultOf(Rave().UpdateTutorialPhaseAsync(RaveTutorialPhase::Completed));
  // A later recording, and a phase already passed, leave the tutorial behind.
  Control("rave-record 3 400000");
  for (const auto phase : {RaveTutorialPhase::IsRecording, RaveTutorialPhase::Start})
    ResultOf(Rave().UpdateTutorialPhaseAsync(phase));
  const auto info = ResultOf(_phone->Open<IEventService>().GetInfoAsync(EventId));
  EXPECT_EQ(info->EventData.As<EventRaveData>()->TutorialPhase, RaveTutorialPhase::Completed);
}

TEST_F(RaveTest, ARecordingByCommandIsOneTheListsShowAndAnUnknownSongIsRefused) {
  EXPECT_NE(Control("rave-record 2 620000").find("620000"), std::string::npos);
  for (const char* wrong : {"rave-record 99 620000", "rave-record 0 620000", "rave-record 3 -1"})
    EXPECT_THROW(Control(wrong), ArgumentError) << wrong;
  const auto info = ResultOf(Rave().GetMusicInfoAsync(EventId));
  ASSERT_EQ(info->RecordingLiveData.Count(), 1);
  EXPECT_EQ(info->RecordingLiveData.First()->MusicId, 2);
  EXPECT_EQ(info->RecordingLiveData.First()->Score, 620000);
}

// A finish may keep a recording only for a live that could have been started as one: a solo live of one song, paid
// with voltage, or free while the tutorial waits for the first recording.
TEST_F(RaveTest, AFinishKeepsARecordingOnlyForALiveStartedAsOne) {
  LoadFinishMasters();
  const auto live = _phone->Open<ILiveService>();
  const auto play = [&](const std::function<void(LiveStartRequest&)>& shape, int score, bool claimsRecording) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = _phone->User()->MainDeckId;
    start->VoltageUseCount = 1;
    shape(*start);
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = {.Hp = 500, .Score = score, .MaxCombo = 100, .PerfectCount = 100};
    report->IsRaveRecording = claimsRecording;
    return StatusOf(live.FinishAsync(report));
  };
  const auto recorded = [&] {
    const auto info = ResultOf(Rave().GetMusicInfoAsync(EventId));
    return info->RecordingLiveData.IsEmpty() ? 0 : info->RecordingLiveData.First()->Score;
  };

  const auto rehearsal = [](LiveStartRequest& start) { start.VoltageUseCount = 0; };
  ASSERT_EQ(play(rehearsal, 100, true), 0) << "the tutorial's recording costs nothing";
  ASSERT_EQ(recorded(), 100);
  ASSERT_EQ(ResultOf(Rave().GetTutorialPhaseAsync()), RaveTutorialPhase::IsRecording);

  const std::pair<const char*, std::function<void(LiveStartRequest&)>> others[] = {
      {"a rehearsal once the tutorial has its recording", rehearsal},
      {"an event's live", [](LiveStartRequest& start) { start.SetEventAggregationId(901); }},
      {"a medley", [](LiveStartRequest& start) { start.SetChartIds({21, 21}); }},
      {"a booth's set list", [](LiveStartRequest& start) { start.DJBoothData = New<DJBoothLiveData>(); }}};
  for (const auto& [name, shape] : others) {
    EXPECT_EQ(play(shape, 300, true), ToInt(ApiStatusCode::BadRequest)) << name;
    EXPECT_EQ(recorded(), 100) << name;
  }
  // Played as what they are, the same lives finish.
  EXPECT_EQ(play(rehearsal, 300, false), 0);
  EXPECT_EQ(play(others[1].second, 300, false), 0);
  EXPECT_EQ(recorded(), 100);

  EXPECT_EQ(play([](LiveStartRequest&) {}, 200, true), 0);
  EXPECT_EQ(recorded(), 200);
}

TEST_F(RaveTest, TheMemberDeckTakesOnlyHeldCardsEachOnceAndEachMemberOnceInAUnit) {
  struct Case {
    const char* What;
    int Slot;
    int CardId;
    bool Accepted;
  };
  const Case cases[] = {
      {"an empty slot", 5, 0, true},
      {"a card not held", 5, 999, false},
      {"a card twice", 5, 111, false},
      {"one member twice in a unit", 1, 114, false},  // beside 111, also of member 11
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    auto deck = FullDeck;
    deck[each.Slot] = each.CardId;
    EXPECT_EQ(StatusOf(Rave().ModifyDeckAsync(1, deck)), each.Accepted ? 0 : ToInt(ApiStatusCode::DataError));
  }
  EXPECT_EQ(StatusOf(Rave().ModifyDeckAsync(2, FullDeck)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(Rave().ModifyDeckAsync(1, FullDeck.Take(15))), ToInt(ApiStatusCode::DataError));
}

TEST_F(RaveTest, ARaveIsDecidedAtItsStartPaidOnceAndNotPlayedTwiceAgainstOneOffer) {
  const auto request = Prepare(/*ravePoints=*/2);
  const int pointsBefore = RavePoints();
  const auto result = ResultOf(Rave().PlayRaveAsync(request));
  EXPECT_EQ(RavePoints(), pointsBefore - 2);
  ASSERT_EQ(result->UserTurns.Count(), 4);
  ASSERT_EQ(result->NPCTurns.Count(), 4);
  EXPECT_EQ(result->UserTurns.Select([](const auto& turn) { return turn->MusicId; }), (Array<int>{2, 3, 4, 5}));
  // Member 11 matches the character and the unit trends, card 151 the rarity's; the score is the recording's.
  EXPECT_EQ(result->UserTurns[0]->MemberTrendIds.At(0).Order(), (Array<int>{1, 2}));
  EXPECT_EQ(result->UserTurns[1]->MemberTrendIds.At(0), (Array<int>{3}));
  EXPECT_EQ(result->UserTurns[0]->RecordingScore, 500000);
  EXPECT_GT(result->UserTurns[0]->DeckPowerScore, 0);

  // The audience is what the shared rules make of the decided turns, and every tally grows by it.
  const auto expected = EventRave::Audience(*result, 2, /*flyer=*/false, 500);
  EXPECT_EQ(result->Audience->AddCount, expected->AddCount);
  EXPECT_EQ(result->Audience->CurrentCount, expected->AddCount);
  EXPECT_EQ(result->Ranks.At({MainId, 0})->Point, expected->AddCount);
  EXPECT_EQ(result->Ranks.At({902, 1})->Point, expected->AddCount);
  EXPECT_EQ(result->Ranks.At({903, OpenShift})->Point, expected->AddCount);
  EXPECT_EQ(ResultOf(Rave().GetAllAudienceCountsAsync(EventId)).At(1), expected->AddCount);

  // The same offer again is refused, with nothing spent; a new offer plays.
  EXPECT_EQ(StatusOf(Rave().PlayRaveAsync(request)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(RavePoints(), pointsBefore - 2);
  request->TargetId = ResultOf(Rave().GetPlayTargetAsync(EventId, OpenShift, 1)).Last()->Id;
  const auto second = ResultOf(Rave().PlayRaveAsync(request));
  // The songs of the last rave are played again, at a cost.
  EXPECT_EQ(second->UserTurns[0]->RepeatPenalty, EventRave::RepeatPenalty);
  EXPECT_EQ(second->Audience->CurrentCount, expected->AddCount + second->Audience->AddCount);
}

TEST_F(RaveTest, TheTotalListsThePointRewardsReachedOnceAndTheEventTopNotAgain) {
  auto request = Prepare();
  const auto first = ResultOf(Rave().PlayRaveAsync(request));
  EXPECT_EQ(first->LastRewardRequiredPoints.GetValueOrDefault(MainId), 0);
  const int reached = first->Ranks.At({MainId, 0})->Point;
  ASSERT_GT(reached, 0);

  // What the total listed, the event top starts after, from the last reward reached (the first, at 1 point); and so
  // does the next rave's total.
  const auto top = ResultOf(_phone->Open<IEventService>().GetInfoAsync(EventId));
  EXPECT_EQ(top->LastRewardRequiredPoints.GetValueOrDefault(MainId), 1);
  request->TargetId = ResultOf(Rave().GetPlayTargetAsync(EventId, OpenShift, 1)).Last()->Id;
  const auto second = ResultOf(Rave().PlayRaveAsync(request));
  EXPECT_EQ(second->LastRewardRequiredPoints.GetValueOrDefault(MainId), 1);
  EXPECT_EQ(
      ResultOf(_phone->Open<IEventService>().GetInfoAsync(EventId))->LastRewardRequiredPoints.GetValueOrDefault(MainId),
      1);
}

TEST_F(RaveTest, AClubsAudienceRewardsArePaidOnceEachAsItsAudienceReachesThem) {
  // The club's rewards are 1 at an audience of 1 and 10 at a million; the other club's 100 is never paid from here.
  const auto held = [&] { return _phone->User()->Stocks().GetValueOrDefault(9902); };
  const auto request = Prepare();
  struct Step {
    const char* What;
    int SetAudience;  ///< The audience set before the rave; -1 leaves it.
    bool SameOffer;   ///< The finished rave sent again.
    int Paid;
  };
  const Step steps[] = {
      {"a first rave passes the first mark, below the second", -1, false, 1},
      {"the same rave sent again", -1, true, 0},
      {"a rave that stays below the second mark", -1, false, 0},
      {"a rave from just below the second mark reaches it", 999'999, false, 10},
      {"a rave above every mark", -1, false, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    if (step.SetAudience >= 0) Control("rave-audience 1 " + std::to_string(step.SetAudience));
    if (!step.SameOffer) request->TargetId = ResultOf(Rave().GetPlayTargetAsync(EventId, OpenShift, 1)).Last()->Id;
    const int before = held();
    const int status = StatusOf(Rave().PlayRaveAsync(request));
    EXPECT_EQ(status, step.SameOffer ? ToInt(ApiStatusCode::DataError) : 0);
    EXPECT_EQ(held() - before, step.Paid);
  }
}

TEST_F(RaveTest, AShiftsRankingPaysItsBandOnceAsTheShiftEndsAndTheChallengersNothingBelowTheirTier) {
  ExpectRankingPresents(/*audience=*/-1, {7});
}

TEST_F(RaveTest, AfterTheResultsAChallengerIsPaidTheClubsChallengerBandOnceBesideTheShifts) {
  ExpectRankingPresents(/*audience=*/1'000'000, {7, 50});
}

TEST_F(RaveTest, TheClubsOwnCharactersAreOfferedWithNegativeIdsAndTheirDecks) {
  const auto targets = ResultOf(Rave().GetPlayTargetAsync(EventId, OpenShift, 1));
  const auto npc = targets.FirstOrDefault([](const auto& target) { return target->Id < 0; });
  ASSERT_TRUE(npc);
  EXPECT_EQ(npc->Id, -11);
  EXPECT_EQ(npc->Profile->Nickname, "Mira");
  EXPECT_EQ(npc->DeckCards.Select([](const auto& card) { return card->Id; }), (Array<int>{111, 121}));
  EXPECT_EQ(npc->MusicIds.Count(), 4);
  EXPECT_TRUE(targets.All([](const auto& target) { return target->MusicIds.Count() == 4; }));
}

TEST_F(RaveTest, ARaveIsRefusedWhenItsDeckSongsShiftOrPointsAreWrong) {
  const auto request = Prepare();
  struct Case {
    const char* What;
    std::function<void(EventRavePlayRequest&)> Spoil;
    ApiStatusCode Status;
  };
  const Case cases[] = {
      {"an unrecorded song", [](auto& r) { r.MusicIds[3] = 9; }, ApiStatusCode::DataError},
      {"three songs", [](auto& r) { r.MusicIds = {2, 3, 4}; }, ApiStatusCode::DataError},
      {"another shift", [](auto& r) { r.ShiftId = 903; }, ApiStatusCode::TermsNotValid},
      {"another club", [](auto& r) { r.ClubId = 2; }, ApiStatusCode::TermsNotValid},
      {"an opponent not offered", [](auto& r) { r.TargetId = 12345; }, ApiStatusCode::DataError},
      {"no rave points", [](auto& r) { r.StaminaUseCount = 0; }, ApiStatusCode::DataError},
      {"more rave points than held", [](auto& r) { r.StaminaUseCount = 9; }, ApiStatusCode::ValueNotEnough},
  };
  const int pointsBefore = RavePoints();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const auto spoilt = New<EventRavePlayRequest>(*request);
    each.Spoil(*spoilt);
    EXPECT_EQ(StatusOf(Rave().PlayRaveAsync(spoilt)), ToInt(each.Status));
  }
  EXPECT_EQ(RavePoints(), pointsBefore);
  // A deck with a hole is refused as well.
  auto holed = FullDeck;
  holed[7] = 0;
  ResultOf(Rave().ModifyDeckAsync(1, holed));
  EXPECT_EQ(StatusOf(Rave().PlayRaveAsync(request)), ToInt(ApiStatusCode::MainDeckSettingNotCorrect));

  // In a stand-by shift no club is open and nobody is offered.
  Control("rave-shift 902");
  EXPECT_EQ(StatusOf(Rave().GetPlayTargetAsync(EventId, StandByShift, 0)), ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(StatusOf(Rave().GetPlayTargetAsync(EventId, StandByShift, 1)), ToInt(ApiStatusCode::TermsNotValid));
}

// What a client that is not ours might send: nothing of it is taken, and the points stay.
TEST_F(RaveTest, AStartWithOutOfRangeValuesAStaleOfferOrAnotherEventIsRefusedWithNothingSpent) {
  const auto request = Prepare();
  const auto staleId = request->TargetId;
  struct Case {
    const char* What;
    std::function<void(EventRavePlayRequest&)> Spoil;
  };
  const Case cases[] = {
      {"negative rave points", [](auto& r) { r.StaminaUseCount = -1; }},
      {"the most rave points there are", [](auto& r) { r.StaminaUseCount = std::numeric_limits<int>::max(); }},
      {"the least rave points there are", [](auto& r) { r.StaminaUseCount = std::numeric_limits<int>::min(); }},
      {"another deck", [](auto& r) { r.DeckId = 2; }},
      {"an event that is not on", [](auto& r) { r.EventId = 12345; }},
      {"a song of a negative id", [](auto& r) { r.MusicIds[0] = -2; }},
      {"five songs", [](auto& r) { r.MusicIds = {2, 3, 4, 5, 2}; }},
  };
  const int pointsBefore = RavePoints();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const auto spoilt = New<EventRavePlayRequest>(*request);
    each.Spoil(*spoilt);
    EXPECT_NE(StatusOf(Rave().PlayRaveAsync(spoilt)), 0);
  }
  EXPECT_EQ(RavePoints(), pointsBefore);
  EXPECT_EQ(Control("rave-plays"), "0");

  // An opponent offered in an earlier shift is not one of the shift now, even where the club is open.
  Control("rave-shift 903");
  const auto offered = ResultOf(Rave().GetPlayTargetAsync(EventId, 903, 2));
  ASSERT_TRUE(offered.All([&](const auto& target) { return target->Id != staleId; }));
  request->ShiftId = 903;
  request->ClubId = 2;
  request->TargetId = staleId;
  EXPECT_EQ(StatusOf(Rave().PlayRaveAsync(request)), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(Control("rave-plays"), "0");
}

// A start sent again, as after a lost answer: the rave decided the first time is answered again and paid for once;
// the same token from another player is that player's own start.
TEST_F(RaveTest, AStartSentAgainWithItsTokenIsAnsweredOnceAndPaidOnce) {
  const auto request = Prepare(/*ravePoints=*/2);
  const int pointsBefore = RavePoints();
  const auto once = WithHeaders(Rave(), {{HeaderKeys::RequestToken, "cmF2ZS0x"}});
  const auto first = ResultOf(once.PlayRaveAsync(request));
  const auto again = ResultOf(once.PlayRaveAsync(request));
  EXPECT_EQ(again->Audience->AddCount, first->Audience->AddCount);
  EXPECT_EQ(again->UserTurns.Count(), 4);
  EXPECT_EQ(RavePoints(), pointsBefore - 2);
  EXPECT_EQ(Control("rave-plays"), "1");
  // The audience reward that the rave reached is paid with the first answer, not again with the kept one.
  EXPECT_EQ(Control("stock 9902"), "1");
}

TEST_F(RaveTest, AFlyerRecoveryOfNoneNegativeOrMoreThanHeldTakesNothing) {
  Control("stock 712 2");
  for (const int count : {0, -1, std::numeric_limits<int>::min(), 3, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(count);
    EXPECT_NE(StatusOf(Rave().RecoveryBoostAsync({{712, count}})), 0);
  }
  EXPECT_EQ(StatusOf(Rave().RecoveryBoostAsync({{712, 1}, {99999, 1}})), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(Control("stock 712"), "2");
  EXPECT_EQ(Control("rave-flyers"), "0");
}

TEST_F(RaveTest, FlyersAreRaisedWithTheirItemsUpToTheMostAndSpentOnePerRavePoint) {
  Control("stock 712 5");
  EXPECT_EQ(StatusOf(Rave().RecoveryBoostAsync({{1, 1}})), ToInt(ApiStatusCode::DataError));
  EXPECT_EQ(StatusOf(Rave().RecoveryBoostAsync({{712, 4}})), ToInt(ApiStatusCode::LimitExceed));
  const auto raised = ResultOf(Rave().RecoveryBoostAsync({{712, 3}}));
  EXPECT_EQ(raised->RemainBoostBonusCount, 3);
  EXPECT_EQ(raised->AffectedStocks.At(712), 2);

  const auto result = ResultOf(Rave().PlayRaveAsync(Prepare(/*ravePoints=*/2)));
  EXPECT_EQ(result->BoostBonusUseCount, 2);
  EXPECT_EQ(result->RemainBoostBonusCount, 1);
  EXPECT_EQ(result->Audience->AddCount, EventRave::Audience(*result, 2, /*flyer=*/true, 500)->AddCount);
  EXPECT_EQ(result->Audience->AddCount, EventRave::Audience(*result, 2, /*flyer=*/false, 500)->AddCount * 3 / 2);
}

TEST_F(RaveTest, AFlyerRecoverySentAgainIsAnsweredOnceAndNoneIsTakenOnceTheRaveHasClosed) {
  Control("stock 712 4");
  // Sent again with its token, as after a lost answer: the first answer, and the items spent once.
  const auto once = WithHeaders(Rave(), {{HeaderKeys::RequestToken, "Zmx5ZXItMQ=="}});
  EXPECT_EQ(ResultOf(once.RecoveryBoostAsync({{712, 2}}))->RemainBoostBonusCount, 2);
  const auto again = ResultOf(once.RecoveryBoostAsync({{712, 2}}));
  EXPECT_EQ(again->RemainBoostBonusCount, 2);
  EXPECT_EQ(again->AffectedStocks.At(712), 2);
  EXPECT_EQ(Control("stock 712"), "2");

  // The rave's play has closed: nothing is spent and the count stays.
  Control("event-term 9 counting");
  EXPECT_EQ(StatusOf(Rave().RecoveryBoostAsync({{712, 1}})), ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(Control("stock 712"), "2");
  Control("event-term 9 opening");
  EXPECT_EQ(ResultOf(Rave().RecoveryBoostAsync({{712, 1}}))->RemainBoostBonusCount, 3);
}

TEST_F(RaveTest, TheShiftTellsItsTrendsAndThoseOfTheNextAndTheRankingsHaveEveryClub) {
  const auto shift = ResultOf(Rave().GetShiftInfoAsync(EventId, OpenShift));
  EXPECT_EQ(shift->CurrentMemberTrendIds.Order(), (Array<int>{1, 2, 3}));
  EXPECT_EQ(shift->CurrentMusicIds.At(1), (Array<int>{2}));
  EXPECT_EQ(shift->NextMusicIds.Keys(), (Array<int>{1}));
  EXPECT_EQ(shift->TierRank, std::numeric_limits<int>::max());
  const auto last = ResultOf(Rave().GetShiftInfoAsync(EventId, 903));
  EXPECT_TRUE(last->NextMusicIds.IsEmpty());

  const auto ranking = ResultOf(Rave().GetRankingAsync(EventId));
  EXPECT_EQ(ranking->ChallengerRanking.Keys(), (Array<std::pair<int, int>>{{902, 1}, {902, 2}}));
  EXPECT_EQ(ranking->ShiftRanking.first, 903);
  EXPECT_EQ(ranking->SplitRanking.first, MainId);
}

}  // namespace
}  // namespace DevServer
