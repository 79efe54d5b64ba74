#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/slot_masters.h"
#include "shared/logic/event_slot.h"
#include "shared/services/event_service.h"
#include "shared/services/event_slot_service.h"
#include "shared/services/live_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

constexpr int EventId = 14;
constexpr int Medals = 9814;

class SlotTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Control("clock 3001-03-04T12:00");
  }
  static std::string Control(const std::string& command) { return SendControlCommand(Config::SourcePath(), command); }
  IEventSlotService Slot() { return _phone->Open<IEventSlotService>(); }
  int MedalsHeld() { return _phone->User()->Inventory->Stocks.GetValueOrDefault(Medals); }
  /// The server's clock runs on from where a test sets it.
  static std::string Minute(DateTime date) { return date.ToString("MM/dd HH:mm"); }
  Ref<EventSlotData> Data() {
    return ResultOf(_phone->Open<IEventService>().GetInfoAsync(EventId))->EventData.As<EventSlotData>();
  }
  /// Chart 21 played on the main deck at a voltage, finished with its score the minutes given after its start.
  Ref<LiveResult> PlayChart21(int voltage, const Shared::ScoreData& score, int minutesPlayed = 0) {
    const auto report = StartChart21(voltage, score);
    if (minutesPlayed != 0) Control(Format("clock +{0}m", minutesPlayed));
    return ResultOf(_phone->Open<ILiveService>().FinishAsync(report));
  }
};

TEST_F(SlotTest, ASpinCostsItsBetAndPaysItsPrizeTimesTheMultiplierAndIsRefusedWhatTheMachineDoesNotOffer) {
  Control("grant Stock 9814 25");
  // Short of the cost: nothing is spent, nothing drawn.
  EXPECT_EQ(StatusOf(Slot().PlaySlotAsync(EventId, 10)), ToInt(ApiStatusCode::StockNotEnough));
  EXPECT_EQ(MedalsHeld(), 25);
  // Without a chance time the machine offers ×1 and ×10; ×5, ×0 and ×11 are no bets of it.
  Control("grant Stock 9814 75");
  for (const int multiplier : {5, 0, 11, -10})
    EXPECT_EQ(StatusOf(Slot().PlaySlotAsync(EventId, multiplier)), ToInt(ApiStatusCode::BadRequest)) << multiplier;
  EXPECT_EQ(MedalsHeld(), 100);

  Control("slot-plan 3 chance:0");
  const auto miss = ResultOf(Slot().PlaySlotAsync(EventId, 10));
  EXPECT_EQ(miss->SlotRewardId, 3);
  EXPECT_EQ(miss->SlotEffectId, 31);
  // 100 − 10 × 10 + 1 × 10.
  EXPECT_EQ(miss->Stocks.GetValueOrDefault(Medals), 10);
  EXPECT_EQ(miss->SlotBonusTime, nullptr);
  EXPECT_EQ(MedalsHeld(), 10);

  // A spin sent again with its token, as after a lost answer, is the same spin: nothing more is spent or paid.
  Control("grant Stock 9814 100");
  Control("slot-plan 3 chance:0");
  const auto once = WithHeaders(_phone->Open<IEventSlotService>(), {{HeaderKeys::RequestToken, "c2xvdC0x"}});
  const auto first = ResultOf(once.PlaySlotAsync(EventId, 1));
  Control("slot-plan 1 chance:0");
  const auto again = ResultOf(once.PlaySlotAsync(EventId, 1));
  EXPECT_EQ(again->SlotRewardId, first->SlotRewardId);
  EXPECT_EQ(MedalsHeld(), 110 - 10 + 1);
  EXPECT_EQ(Control("slot-machine 14"), "chance 0 spins 2 bonus none extended 0");

  // Another event is no slot machine.
  EXPECT_EQ(StatusOf(Slot().PlaySlotAsync(12, 1)), ToInt(ApiStatusCode::TermsNotValid));
}

TEST_F(SlotTest, AChanceTimeIsTakenByTheMultiplierAndOffersOnlyWhatIsLeftOfIt) {
  Control("grant Stock 9814 1000");
  // A win whose staging always starts a chance time.
  Control("slot-plan 2");
  EXPECT_EQ(ResultOf(Slot().PlaySlotAsync(EventId, 1))->ChanceTimeCount, 10);
  Control("slot-plan 2 chance:0");
  EXPECT_EQ(ResultOf(Slot().PlaySlotAsync(EventId, 1))->ChanceTimeCount, 9);
  // With nine left the largest bet is ×9, and ×10 is refused.
  EXPECT_EQ(StatusOf(Slot().PlaySlotAsync(EventId, 10)), ToInt(ApiStatusCode::BadRequest));
  Control("slot-plan 2 chance:0");
  const auto last = ResultOf(Slot().PlaySlotAsync(EventId, 9));
  EXPECT_EQ(last->ChanceTimeCount, 0);
  EXPECT_EQ(Data()->ChanceTimeCount, 0);
  // 1000 − 10 − 10 − 90, and the wins' 3 + 3 + 27.
  EXPECT_EQ(last->Stocks.GetValueOrDefault(Medals), 923);
  // The machine remembers it across looks.
  Control("slot-plan 2");
  ResultOf(Slot().PlaySlotAsync(EventId, 1));
  EXPECT_EQ(Data()->ChanceTimeCount, 10);
  EXPECT_EQ(Control("slot-machine 14"), "chance 10 spins 4 bonus none extended 0");
}

TEST_F(SlotTest, ABigWinStartsAndLengthensTheBonusTimeWhichIsExtendedForItsPriceUntilItsWindowCloses) {
  Control("grant Stock 9814 1000");
  Control("slot-plan 1 1 chance:0");
  const auto first = ResultOf(Slot().PlaySlotAsync(EventId, 1));
  ASSERT_NE(first->SlotBonusTime, nullptr);
  EXPECT_EQ(Minute(first->SlotBonusTime->EndDate), "03/04 12:30");
  const auto second = ResultOf(Slot().PlaySlotAsync(EventId, 1));
  ASSERT_NE(second->SlotBonusTime, nullptr);
  EXPECT_EQ(Minute(second->SlotBonusTime->EndDate), "03/04 13:00");
  EXPECT_EQ(Minute(Data()->SlotBonusTime->EndDate), "03/04 13:00");

  // Ended five minutes ago, inside the ten minutes' window: two extensions from now, the first step's price twice.
  Control("slot-machine 14 bonus:-5");
  const int before = MedalsHeld();
  const auto [inventory, bonus] = ResultOf(Slot().ExtendBonusTimeAsync(EventId, 2));
  EXPECT_EQ(bonus->ExtendCount, 2);
  EXPECT_EQ(Minute(bonus->EndDate), "03/04 13:00");
  EXPECT_EQ(inventory->Stocks.GetValueOrDefault(Medals), before - 40);
  // The third step of the chain costs another stock, which the player lacks; nothing changes.
  EXPECT_EQ(StatusOf(Slot().ExtendBonusTimeAsync(EventId, 1)), ToInt(ApiStatusCode::StockNotEnough));
  EXPECT_EQ(Control("slot-machine 14").substr(0, 34), "chance 0 spins 2 bonus 03/04 13:00");
  EXPECT_TRUE(Control("slot-machine 14").ends_with("extended 2"));

  // Past the window nothing is left to extend; near the close, more than fits is refused.
  Control("slot-machine 14 bonus:-11");
  EXPECT_EQ(StatusOf(Slot().ExtendBonusTimeAsync(EventId, 1)), ToInt(ApiStatusCode::ConditionNotSatisfied));
  Control("clock 3001-03-08T20:00");
  Control("slot-machine 14 bonus:-1 extended:0");
  EXPECT_EQ(StatusOf(Slot().ExtendBonusTimeAsync(EventId, 3)), ToInt(ApiStatusCode::LimitExceed));
  const auto [unused, toClose] = ResultOf(Slot().ExtendBonusTimeAsync(EventId, 2));
  EXPECT_EQ(Minute(toClose->EndDate), "03/08 20:59");
  // While the points are counted the bonus time is over, and spins go on.
  Control("event-term 14 counting");
  EXPECT_EQ(StatusOf(Slot().ExtendBonusTimeAsync(EventId, 1)), ToInt(ApiStatusCode::TermsNotValid));
  Control("slot-plan 3 chance:0");
  EXPECT_EQ(ResultOf(Slot().PlaySlotAsync(EventId, 1))->SlotRewardId, 3);
}

// A live's medals are multiplied as its points are, by the number of times that it was paid for: the event's medals
// spent as its boost count each price once, not each medal.
TEST_F(SlotTest, ALivesMedalsAreMultipliedByTheTimesItWasPaidFor) {
  LoadFinishMasters();
  Control("grant Stock 9814 100");
  const auto live = _phone->Open<ILiveService>();
  // The medals that one live brings, with what it spent of them given back, and the boost that its result shows.
  const auto play = [&](int voltage, int medals) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = _phone->User()->MainDeckId;
    start->SetEventAggregationId(1401);
    start->VoltageUseCount = voltage;
    start->BoostUseCount = medals;
    const int before = MedalsHeld();
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(live.StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = {.Hp = 500, .Score = 150, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
    const int boost = ResultOf(live.FinishAsync(report))->BoostMultiplier;
    return std::pair(MedalsHeld() - before + medals, boost);
  };
  const auto [once, single] = play(1, 0);
  EXPECT_EQ(single, 1);
  ASSERT_GT(once, 0);
  struct Case {
    int Voltage, Medals, Times;
  };
  // The slot's price is 10 medals.
  for (const Case& each : {Case{2, 0, 2}, Case{0, 10, 1}, Case{0, 20, 2}}) {
    SCOPED_TRACE(testing::Message() << each.Voltage << " " << each.Medals);
    const auto [earned, boost] = play(each.Voltage, each.Medals);
    EXPECT_EQ(boost, each.Times);
    EXPECT_EQ(earned, once * each.Times);
  }
}

// A live started in the bonus time counts in it, however late its finish comes, and its rate raises the points after
// the boost, as the results add them up: what the server counts is what the results show.
TEST_F(SlotTest, ALiveStartedInTheBonusTimeCountsItsRateOnThePointsAfterTheBoost) {
  LoadFinishMasters();
  const auto bonus = SlotSpecificBonusMaster::GetOrDefault(EventId);
  const int rate =
      EventSlot::GetSlotBonusTimeMaster(EventId, 0)
          ->GetRawPointRate(bonus ? bonus->CountOwned(_phone->User()->Cards()) : SlotSpecificBonusMaster::Owned());
  ASSERT_GT(rate, 1000);
  struct Case {
    const char* name;
    int voltage;
    /// Minutes from the start to the bonus time's end, and from the start to the finish.
    int bonusLeft, played;
    bool inBonusTime;
  };
  const Case cases[] = {
      {"in the bonus time", 1, 30, 2, true},
      {"boosted in the bonus time", 2, 30, 2, true},
      {"started in the bonus time, finished after it", 2, 1, 2, true},
      {"started after the bonus time", 2, -1, 2, false},
  };
  for (const auto& [name, voltage, bonusLeft, played, inBonusTime] : cases) {
    SCOPED_TRACE(name);
    Control(Format("slot-machine 14 bonus:{0}", bonusLeft));
    const int before = ParseInt(Control("event-points 1401"));
    const auto result =
        PlayChart21(voltage, {.Hp = 500, .Score = 150, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50}, played);
    ASSERT_EQ(result->EventData.Count(), 1);
    // The results' sum: the line, times the boost, then the bonus time's rate on that, in single floats.
    const int boosted = result->EventData[0]->PointDetails[0]->Point * result->BoostMultiplier;
    const int shown =
        inBonusTime ? static_cast<int>(std::floor(static_cast<float>(rate) / 1000.0f * static_cast<float>(boosted)))
                    : boosted;
    EXPECT_EQ(ParseInt(Control("event-points 1401")) - before, shown);
  }
}

// The members whom the event favours add their bonus to the live's line before the boost, as the results add it up:
// what the server counts is what the results show.
TEST_F(SlotTest, TheMembersWhomTheEventFavoursAddTheirBonusBeforeTheBoost) {
  LoadFinishMasters();
  const auto deck = _phone->User()->UserDecks[_phone->User()->MainDeckId];
  const auto first = CardMaster::Get(deck->CardIds[0]);
  // A bonus on points alone: its parameter bonus is none.
  ParameterBonusMaster::Table().LoadJson(R"([{"Id": 1, "TargetId": 0, "Value": 0}])");
  EventSpecificBonusMaster::Table().LoadJson(
      Format(R"([{{"EventPrimaryKey": 14, "AttributeId": {0}, "AttributeMatchPointBonusValue": 15,
                   "CharacterMatchParameterBonusPrimaryKey": 1, "AttributeMatchParameterBonusPrimaryKey": 1,
                   "AllMatchParameterBonusPrimaryKey": 1}}])",
             first->AttributePrimaryKey));
  const auto bonus = EventSpecificBonusMaster::Get(EventId);
  for (const int voltage : {1, 2}) {
    SCOPED_TRACE(voltage);
    const int before = ParseInt(Control("event-points 1401"));
    const auto result =
        PlayChart21(voltage, {.Hp = 500, .Score = 150, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50});
    ASSERT_EQ(result->EventData.Count(), 1);
    int percent = 0;
    for (const auto& card : result->Cards.Take(Deck::MainCardInDeckCount)) {
      percent += bonus->GetPointBonusPercent(card->Master());
    }
    ASSERT_GE(percent, 15);
    // The results' sum: the line, its members' bonus, then the boost.
    const int line = result->EventData[0]->PointDetails[0]->Point;
    EXPECT_EQ(ParseInt(Control("event-points 1401")) - before, (line + percent * line / 100) * result->BoostMultiplier);
  }
}

}  // namespace
}  // namespace DevServer
