/*
 * Checks scoring, card, event and time rules with numbers small enough to work out by hand. Tests
 * load the tables that a rule reads as JSON and then call the rule directly; the scoring tests
 * share the charts that LoadCharts puts in, so a changed note count there can move expected values
 * in more than one of them. The GameClock tests freeze the device's clock and set the server's
 * time beside it, and the countdown moves that server time by hand instead of waiting.
 */
#include "engine/serialization/json.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/events/poker_masters.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_mix_master.h"
#include "shared/logic/event_poker.h"
#include "shared/logic/live_calculator.h"
#include "shared/logic/stamina_manager.h"
#include "shared/objects/deck.h"
#include "shared/objects/user_detail_profile.h"
#include "shared/services/growth_pieces.h"
#include "tests/support/rule_tables.h"

namespace Game {
namespace {

using SharedRules = RuleTablesTest;

TEST_F(SharedRules, DeckPowerAddsBonusesToMainMembersAndAQuarterOfSupports) {
  ParameterBonusMaster::Table().LoadJson(R"([{"Id": 0}, {"Id": 1, "TargetId": 1, "Value": 10}])");
  EventSpecificBonusMaster::Table().LoadJson(
      R"([{"EventPrimaryKey": 5, "CharacterIds": [11], "CharacterMatchParameterBonusPrimaryKey": 1}])");
  const auto owner = New<UserDetailProfile>();
  owner->Cards = {{1, MakeCard(1)}, {3, MakeCard(3)}};
  const auto deck = New<Deck>();
  // The first three slots are main members and the rest supports; 0 is an empty slot, and card 99
  // is not owned and adds nothing.
  deck->CardIds = {1, 0, 0, 99, 3};
  const auto item = ClubItem::CreatePerfectClubItem(101, 5);

  const auto power = deck->GetParameterDetail(*owner, EventSpecificBonusMaster::Get(5), nullptr, {item});
  // Card 1 starts at 700, 1000 and 1003. The event's 10% adds 70 and the club item 49, both
  // reckoned on the 700, giving 819. Card 3 as support adds a quarter of its own values without
  // bonuses: 175, 250 and 250, the last cut down from 250.75.
  EXPECT_EQ(power.Parameters, (Array<int>{819 + 175, 1000 + 250, 1003 + 250}));
  EXPECT_EQ(power.ParametersIgnoreEventBuff[0], 749 + 175);
  EXPECT_EQ(power.Details, (Array<int>{2703, 49, 70, 675, 0}));
  EXPECT_EQ(power.Total, 3497);
  EXPECT_FALSE(deck->IsFilledMainCards());

  // Both cards are of character 11, so the second parameter rises from 1000 to 1500 for the main
  // card and also for the support, which gives a quarter of it.
  owner->GetParameterLevels(11)[1]->Value = 2;
  EXPECT_EQ(deck->GetParameterDetail(*owner, nullptr, nullptr, {}).Parameters[1], 1500 + 375);
}

TEST_F(SharedRules, IllustrationsCycleThroughThoseThatAreUnlocked) {
  using enum CardIllustType;
  const auto cycle = [](Ref<Card> card) {
    card->IllustType = Normal;
    // Each step writes the new picture back to the card, so the next call goes on from there; a
    // card with nothing unlocked stays on Normal.
    return Array<CardIllustType>::Generate(3, [&](int) { return card->IllustType = card->GetNextIllustType(); });
  };
  EXPECT_EQ(cycle(MakeCard(3)), (Array{Normal, Normal, Normal}));
  EXPECT_EQ(cycle(Card::CreatePerfectCard(1, Normal)), (Array{LimitBreak, Normal, LimitBreak}));
  EXPECT_EQ(cycle(Card::CreatePerfectCard(3, Normal)), (Array{LimitBreak, MaxLimitBreak, Normal}));
  EXPECT_EQ(Card::CreatePerfectCard(1, Normal)->GetIconImagePath(CardIconTextureSize::Big),
            "ondemand/card_bigIcon/card_bigIcon_000000001_1.jpg");
  EXPECT_EQ(Card::GetSDImagePath(Card::SDPose::Good, 123, true),
            "ondemand/sd_card_chara/sd_card_chara_000000123_11.png");
}

// Chart 14 has counts for a full play and for End, chart 24 only for Begin, and playing songs 1
// and 2 in that order triggers hidden mix 7.
void LoadCharts() {
  ChartMaster::Table().LoadJson(R"([
      {"Id": 14, "MusicPrimaryKey": 1, "Difficulty": "Expert", "Level": 10}, {"Id": 13, "MusicPrimaryKey": 1},
      {"Id": 24, "MusicPrimaryKey": 2, "Difficulty": "Expert", "Level": 12}, {"Id": 34, "MusicPrimaryKey": 3}])");
  ChartNoteCountMaster::Table().LoadJson(R"([
      {"ChartId": 14, "Section": "Full", "NormalCount": 1000, "SimpleCount": 800},
      {"ChartId": 14, "Section": "End", "NormalCount": 300}, {"ChartId": 24, "Section": "Begin", "NormalCount": 20}])");
  HiddenMusicMixMaster::Table().LoadJson(R"([{"Id": 7, "TriggerMusicIds": [1, 2]}])");
  HiddenMusicMixNoteCountMaster::Table().LoadJson(
      R"([{"Id": 7, "Order": 1, "Difficulty": "Expert", "NormalCount": 55}])");
}

TEST_F(SharedRules, TargetScoreFollowsLevelAndNoteCount) {
  LoadCharts();
  const auto first = ChartMaster::Get(14);
  const auto second = ChartMaster::Get(24);
  EXPECT_EQ(LiveCalculator::GetBaseScore(LiveCalculator::TargetDeckPower, {first}, 1000), 472.49997f);
  EXPECT_EQ(LiveCalculator::GetTargetScore({first}), 508'550);
  EXPECT_EQ(LiveCalculator::GetComboRank(800, first, true), ComboRank::SS);

  // As a medley the first song gives its Begin and the last its End, 20 + 300 = 320. The other
  // order triggers the hidden mix, whose own 55 replaces them.
  EXPECT_EQ(LiveCalculator::GetTotalNoteCount({second, first}, false), 320);
  EXPECT_EQ(LiveCalculator::GetTotalNoteCount({first, second}, false), 55);
  EXPECT_EQ(LiveCalculator::GetComboRank(64, {second, first}, false), ComboRank::C);

  // The second chart has no count for a play on its own.
  EXPECT_EQ(LiveCalculator::GetBaseScore(1000, {second}, 0), 0);
  MultiRoomMaster::Table().LoadJson(R"([{"Id": 1, "Multiplier": 1.5}])");
  EXPECT_EQ(LiveCalculator::CalculateMultiLiveTargetScore(1, {{first}, {second}}), 762'000);
}

// The most a finish may claim: notes counted as missed earn nothing, and a note that no count holds (played by an
// assist, or by the full auto, which counts none) may earn a perfect's points.
TEST_F(SharedRules, TheMostAMedleyCanScoreCoversEveryNoteHoweverItWasPlayed) {
  LoadCharts();
  const Array<Ref<ChartMaster>> medley = {ChartMaster::Get(24), ChartMaster::Get(14)};
  const int notes = LiveCalculator::GetTotalNoteCount(medley, false);
  const int half = notes / 2;
  const auto most = [&](const Array<int>& counts) { return LiveCalculator::GetMaxScore(30'000, medley, counts, false); };
  const int byHand = most({0, notes, 0, 0, 0, 0});
  EXPECT_GT(byHand, 7 * LiveCalculator::GetDeckTheoryScore(medley, 30'000)) << "room for every bonus at once";

  struct Case {
    Array<int> Counts;
    double ShareOfAPerfectPlay;
  };
  // With 160 perfects and 160 misses, half the score remains. Where no slot or only the first one
  // is filled, no note is known to be missed and the full score stays possible.
  const Case cases[] = {{{0, 0, 0, 0, 0, 0}, 1},
                        {{half, 0, 0, 0, 0, 0}, 1},
                        {{0, half, 0, 0, 0, notes - half}, 0.5},
                        {{0, 0, 0, 0, 0, notes}, 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Counts[0] << " " << each.Counts[1] << " " << each.Counts[5]);
    EXPECT_NEAR(most(each.Counts), byHand * each.ShareOfAPerfectPlay, byHand * 0.01);
  }
}

TEST_F(SharedRules, RatingsTakeEachSongsBestChartAndThenTheBestSongs) {
  LoadCharts();
  CommonValueMaster::Table().LoadJson(R"([{"Id": "HighScoreRatingDivisionCoefficient", "Value": 1000}])");
  // The first number of a key only groups the result; a chart's song comes from ChartMaster.
  // Charts 13 and 14 share song 1, so 14 alone counts, and 9001 / 1000 rounds up to 10. A limit of
  // two songs keeps 10 and 5 and drops chart 24's 2.
  const LiveCalculator::FlatRatingTable scores = {{{1, 13}, 9000}, {{1, 14}, 9001}, {{1, 24}, 2000}, {{2, 34}, 5000}};
  const auto ratings = LiveCalculator::CalcMusicHighScoreRatings(scores, 2);
  EXPECT_EQ(ratings[1], (Map<int, int>{{14, 10}}));
  EXPECT_EQ(ratings[2], (Map<int, int>{{34, 5}}));
  EXPECT_EQ(LiveCalculator::CalcMusicHighScoreRating(scores, 30), 17);
  EXPECT_EQ(LiveCalculator::CalcMusicHighScoreRating(scores, 0), 0);
}

TEST_F(SharedRules, StaminaRecoversWithTimeUpToItsMaximumAndAClockSetBackTakesNothing) {
  StaminaMaster::Table().LoadJson(R"([{"Category": "Voltage", "MaxCount": 10, "RecoverySeconds": 600}])");
  // One point returns per 600 seconds. After 1000 seconds 3 becomes 4, with 7 × 600 - 1000 = 3200
  // seconds to go. A value above the maximum is kept, and a negative elapsed time counts as none.
  const struct {
    int Stored, Elapsed, Value, UntilFull;
  } cases[] = {{3, 1000, 4, 3200}, {3, 1799, 5, 2401}, {3, 1800, 6, 2400},
               {3, 86400, 10, 0},  {12, 86400, 12, 0}, {3, -6000, 3, 4200}};
  for (const auto& each : cases) {
    const auto stamina = New<Stamina>();
    stamina->LastModifiedDateTime = DateTime(2026, 1, 1);
    stamina->LastModifiedValue = each.Stored;
    const DateTime now = stamina->LastModifiedDateTime.AddSeconds(each.Elapsed);
    EXPECT_EQ(StaminaManager::GetCurrentValue(StaminaCategory::Voltage, stamina, now), each.Value);
    EXPECT_EQ(StaminaManager::GetMaxRecoveryTime(StaminaCategory::Voltage, stamina, now).TotalSeconds(),
              each.UntilFull);
  }
}

TEST_F(SharedRules, ACharacterHandCountsOnlyWhenTheLastCardCompletesIt) {
  TrumpMaster::Table().LoadJson(R"([{"Id": 1, "ImageId": 1}, {"Id": 2, "ImageId": 2}])");
  PokerCharacterHandMaster::Table().LoadJson(R"([{"Id": 1, "CharacterIds": [11]}, {"Id": 2, "CharacterIds": [11, 21]},
                                                 {"Id": 3, "CharacterIds": [21, 31]}])");
  const auto hands = [](const Array<int>& numbers) {
    const auto cards = numbers.Select([](int number) {
      const auto card = New<EventTrump>();
      card->Number = number;
      return card;
    });
    return EventPoker::CalculateCharacterHands(cards).Select([](const auto& hand) { return hand->Id; });
  };
  // Three cards count both hands that characters 11 and 21 fill. A fourth card counts only for
  // what it newly completes: in 1, 1, 1, 2 hand 1 was there before, and in 1, 2, 1, 2 both were.
  EXPECT_EQ(hands({1, 2, 2}), (Array{1, 2}));
  EXPECT_EQ(hands({1, 1, 1, 2}), Array{2});
  EXPECT_TRUE(hands({1, 2, 1, 2}).IsEmpty());
}

TEST_F(SharedRules, AnActionCardTrainsByLevelAndBonusesRoundingHalvesAway) {
  GrowthActionCardLevelValueMaster::Table().LoadJson(R"([{"Id": 2, "Rate": 5000}])");
  GrowthSpecificBonusMaster::Table().LoadJson(
      R"([{"EventPrimaryKey": 1, "CardIdsPrimaryKey": [1], "BonusRate": 10000, "SameCharacterBonusRate": 20000}])");
  const auto action = JsonSerializer::Deserialize<Ref<GrowthActionCard>>(
      R"({"CardId": 1, "Level": 2, "EffectBaseValue": 5, "MoveCount": 1})");
  const auto member = New<GrowthMember>();
  member->CardId = 3;
  // 5 raised by 5000 ten-thousandths is 7.5, which rounds to 8; further down, -7.5 rounds to -8.
  EXPECT_EQ(action->GetEffectValue(), 8);
  // The bonuses multiply the unrounded 7.5: × 2 for the card, × 3 for the same character and × 1.1
  // make 49.5, rounded once to 50.
  EXPECT_EQ(action->GetEffectValue(member, GrowthSpecificBonusMaster::Get(1), 1.1), 50);
  action->EffectBaseValue = -5;
  EXPECT_EQ(action->GetEffectValue(), -8);

  member->Parameters = {1400, 2000, 2006};
  EXPECT_FALSE(member->CanConvertOverwriteParameter());
  ++member->Parameters[0];
  EXPECT_TRUE(member->CanConvertOverwriteParameter());
}

TEST_F(SharedRules, BlockEffectsDescribeThemselves) {
  const auto describe = [](const char* type, const char* target, const char* how, int amount, int turns) {
    const std::string json = Format(
        R"({{"EffectType": "{0}", "EffectTargetType": "{1}", "EffectTypeOperator": "{2}", "EffectTypeValue": {3}}})",
        type, target, how, amount);
    return JsonSerializer::Deserialize<Ref<GrowthBlockEffect>>(json)->GetEffectDescription(1, turns);
  };
  EXPECT_EQ(describe("HeartExp", "Pick", "Step", 30, 0), "[マス]アオのハートが30上昇！");
  // Rates are in ten-thousandths, so -1250 reads as 12.5%, and the minus sign turns into the word
  // for falling.
  EXPECT_EQ(describe("PhysicalExp", "All", "Rate", -1250, 0), "[マス]全員のフィジカルが12.5%低下！");
  EXPECT_EQ(describe("TrainingBonus", "Random", "Rate", 5000, 3),
            "[マス][夜]月見アオのアクションカードの育成倍率が3ターンの間、1.5倍に上昇！");
  EXPECT_EQ(describe("LiveBattle", "All", "Step", 1, 0), "");
}

/// The device's clock stands still, and the server's is nine hours ahead of it.
class GameClock : public RuleTablesTest {
 protected:
  void SetUp() override {
    RuleTablesTest::SetUp();
    // With the clock frozen, no time passes between a call and its check. The setting is static,
    // so TearDown has to unset it for later tests.
    DateTime::SetUtcClock([] { return DateTime(2026, 3, 1, 18); });
    DateTimeHelper::SetServerTime(Now);
  }
  void TearDown() override {
    DateTime::SetUtcClock(nullptr);
    RuleTablesTest::TearDown();
  }

  const DateTime Now{2026, 3, 2, 3};
};

TEST_F(GameClock, WordsSpansAndTurnsTheDayAtTheGamesHour) {
  // TimeSpan(1) is a single tick, and spans are cut, not rounded: 59:59 shows 59 minutes. From 365
  // days on, no countdown is shown.
  const std::pair<TimeSpan, const char*> remaining[] = {{TimeSpan(), "終了"},
                                                        {TimeSpan(1), "あと 1分  未満"},
                                                        {TimeSpan(0, 59, 59), "あと 59分"},
                                                        {TimeSpan(1, 0, 0), "あと 1時間"},
                                                        {TimeSpan(364, 23, 0, 0), "あと 364日"},
                                                        {TimeSpan(365, 0, 0, 0), "なし"}};
  for (const auto& [span, text] : remaining) EXPECT_EQ(DateTimeHelper::GetRemainString(Now + span), text);

  // A login in the future reads as one hour ago. Hours go up to the next step, 5 to 6 and 12 to
  // 24, while days are cut: 767 hours are 31 days and 23 hours and show 31 days.
  const std::pair<int, const char*> absences[] = {
      {-50, "1時間前"}, {5, "6時間前"}, {12, "24時間前"}, {767, "31日前"}, {768, "1ヶ月以上前"}};
  for (const auto& [hours, text] : absences) EXPECT_EQ(DateTimeHelper::GetLastLoginString(Now.AddHours(-hours)), text);

  EXPECT_EQ(DateTimeHelper::GetResetItemDetailString(DateSelectCategory::Weekly, 7), "毎週日曜日にリセット");
  CommonValueMaster::Table().LoadJson(R"([{"Id": "GameLogicHours", "Value": 4}])");
  // It is 03:00 on 2 March and the game's day turns at 4:00, so the date is still the 1st.
  EXPECT_EQ(DateTimeHelper::GetNowStringJP("yyyyMMdd"), "20260301");
}

TEST_F(GameClock, ACountdownEndsWithZeroUnlessItIsCancelled) {
  Array<double> reports;
  const auto report = [&](TimeSpan remain) { reports.Add(remain.TotalSeconds()); };
  const auto countdown = DateTimeHelper::SetTimerAsync(Now.AddSeconds(5), report);
  // The first report came at once with 5; moving the server's time past the end brings a 0, not
  // -1.
  DateTimeHelper::SetServerTime(Now.AddSeconds(6));
  Await(countdown);

  CancellationTokenSource cancellation;
  const auto cancelled = DateTimeHelper::SetTimerAsync(Now.AddSeconds(9), report, cancellation.Token());
  // This countdown reported 9 - 6 = 3 at once, and the cancellation ends it without a closing 0.
  cancellation.Cancel();
  Await(cancelled);
  EXPECT_EQ(reports, (Array<double>{5, 0, 3}));
}

}  // namespace
}  // namespace Game
