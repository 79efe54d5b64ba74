/*
 * Pins the game's calculation rules to fixed inputs and results: poker hands, bingo lines, live
 * scores and ranks, weighted picks, date rounding, packed action numbers and tutorial progress.
 * The tests share no state and can run in any order. Most poker tests write their cards as text
 * through `Cards`, while one deals the whole pack. Hands are ranked from 1, the best, to 7462, the
 * worst.
 */
#include <gtest/gtest.h>

#include "shared/extensions/date_time_extensions.h"
#include "shared/logic/event_bingo.h"
#include "shared/logic/event_poker.h"
#include "shared/logic/live_calculator.h"
#include "shared/logic/weight_random_table.h"
#include "shared/objects/action_codes.h"

namespace Shared {
namespace {

/// Cards such as "Ah Td 2c".
Array<Ref<EventTrump>> Cards(std::string_view text) {
  return Split(text, ' ').Select([](const std::string& name) {
    const auto card = New<EventTrump>();
    // The leading space shifts the index so that the ace is 1, T is 10 and K is 13.
    card->Number = std::string_view(" A23456789TJQK").find(name[0]);
    // The position in the string is the suit's number: c 0, d 1, h 2, s 3. `names` in the test of
    // seven cards reverses both lookups.
    card->Suit = TrumpSuit(std::string_view("cdhs").find(name[1]));
    return card;
  });
}

TEST(EventPoker, RanksKnownHands) {
  using enum PokerHandCategory;
  // Most of these hands sit at the edge of their category: 10 is the last straight flush and 11
  // the first four of a kind, 2467 the last three of a kind and 2468 the first two pair. The ace
  // also counts low, which makes A 2 3 4 5 the weakest straight. `Kept` is the number of cards
  // that form the category, so a pair keeps 2 and a high card none.
  const struct {
    const char* Hand;
    int Rank;
    PokerHandCategory Category;
    int Kept;
  } cases[] = {
      {"Ah Kh Qh Jh Th", 1, RoyalStraightFlush, 5}, {"Ac 2c 3c 4c 5c", 10, StraightFlush, 5},
      {"Ac Ad Ah As Kc", 11, FourOfAKind, 4},       {"3c 3d 3h 2c 2d", 310, FullHouse, 5},
      {"7s 5s 4s 3s 2s", 1599, Flush, 5},           {"Ac 2d 3c 4c 5c", 1609, Straight, 5},
      {"2c 2d 2h 4c 3c", 2467, ThreeOfAKind, 3},    {"Ac Ad Kc Kd Qc", 2468, TwoPair, 4},
      {"2c 2d 5c 4c 3c", 6185, OnePair, 2},         {"7c 5d 4c 3c 2c", 7462, HighCard, 0},
  };
  for (const auto& each : cases) {
    const auto hand = Cards(each.Hand);
    EXPECT_EQ(EventPoker::CalculateRank(hand), each.Rank) << each.Hand;
    EXPECT_EQ(EventPoker::CalculateHand(hand), each.Category) << each.Hand;
    EXPECT_EQ(EventPoker::WithoutExtraCards(hand, each.Category).Count(), each.Kept) << each.Hand;
  }
  // A hand needs exactly five cards, and no card may occur twice.
  EXPECT_THROW(EventPoker::CalculateHand(Cards("Ah Kh")), ArgumentError);
  EXPECT_THROW(EventPoker::CalculateHand(Cards("Ah Ah Ac As Ad")), ArgumentError);
}

TEST(EventPoker, TheBestHandOfSevenCardsKeepsTheFirstOfEqualHands) {
  using enum PokerHandCategory;
  // Hands compare by category alone, not by rank. With three pairs, the first five cards already
  // make two pair, so fives and tens are kept although kings and tens would rank higher. Kept
  // cards stay in the order they were given.
  const struct {
    const char* Cards;
    PokerHandCategory Hand;
    const char* Kept;
  } cases[] = {
      // A flush hidden among a pair: the five hearts, not the pair.
      {"2h 9c 9h Jh 4h 6h 3d", Flush, "2h 9h Jh 4h 6h"},
      // Two ways to a pair of nines: the first combination's cards.
      {"9c 9d 2s 4h 6c 8d Ks", OnePair, "9c 9d"},
      // Three pairs make two pair of the first two.
      {"5c 5d Tc Td Ks Kh 2c", TwoPair, "5c 5d Tc Td"},
      {"Ah 2d 7c 9s Jd 4c 3h", HighCard, ""},
  };
  for (const auto& each : cases) {
    const auto [hand, kept] = EventPoker::BestHand(Cards(each.Cards));
    EXPECT_EQ(hand, each.Hand) << each.Cards;
    const auto names = kept.Select([](const Ref<EventTrump>& card) {
      return std::string(1, " A23456789TJQK"[card->Number]) + "cdhs"[ToInt(card->Suit)];
    });
    EXPECT_EQ(Join(" ", names), each.Kept) << each.Cards;
  }
  // Fewer than five cards make no hand yet.
  EXPECT_EQ(EventPoker::BestHand(Cards("Ah Ad Ac")).first, HighCard);
  EXPECT_TRUE(EventPoker::BestHand(Cards("Ah Ad Ac")).second.IsEmpty());
}

TEST(EventPoker, AllHandsFallInto7462RanksWithTheKnownFrequencies) {
  // Ids run through the four suits of a number before the next number: 0 is the ace of clubs, 51
  // the king of spades.
  const auto pack = Array<Ref<EventTrump>>::Generate(52, [](int id) {
    const auto card = New<EventTrump>();
    card->Number = id / 4 + 1;
    card->Suit = TrumpSuit(id % 4);
    return card;
  });
  // Ranks start at 1, so slot 0 stays unused and the vectors need 7463 places.
  std::vector<int> handsByRank(7463);
  std::vector<PokerHandCategory> categoryByRank(7463);
  auto hand = Array<Ref<EventTrump>>::OfSize(5);
  // Fills `hand` from place `held` on with cards from id `from` upwards. Ids only rise within a
  // hand, so each of the 2,598,960 combinations comes up once, in one order. The lambda receives
  // itself as `self` because it can't name itself.
  const auto deal = [&](const auto& self, int held, int from) -> void {
    if (held == 5) {
      const int rank = EventPoker::CalculateRank(hand);
      // The category is worked out only for the first hand of a rank, and `at` throws if a rank
      // exceeds 7462.
      if (handsByRank.at(rank)++ == 0) categoryByRank[rank] = EventPoker::CalculateHand(hand);
      return;
    }
    for (int id = from; id < 52; ++id) {
      hand[held] = pack[id];
      self(self, held + 1, id + 1);
    }
  };
  deal(deal, 0, 0);

  // No rank from 1 to 7462 may be left without a hand.
  EXPECT_EQ(std::count(handsByRank.begin() + 1, handsByRank.end(), 0), 0);
  std::vector<int> handsByCategory(10);
  for (int rank = 1; rank <= 7462; ++rank) handsByCategory[ToInt(categoryByRank[rank])] += handsByRank[rank];
  // In the order of the enumeration, from 4 royal straight flushes to 1,302,540 high cards.
  EXPECT_EQ(handsByCategory, (std::vector{4, 36, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540}));
}

TEST(EventBingo, FindsCompleteLinesAndThoseOneShort) {
  auto numbers = Bytes::Repeat(7, 24);
  // A 0 marks an open cell. The 24 numbers leave out the centre of the 5 by 5 board, which counts
  // as open, so indexes from 12 on stand one cell further: 10 to 13 are cells 10, 11, 13 and 14,
  // the rest of the middle row. 0, 6 and 17 are cells 0, 6 and 18 of a diagonal that lacks only
  // cell 24.
  for (const int cell : {10, 11, 12, 13, 0, 6, 17}) numbers[cell] = 0;
  const auto lines = EventBingo::CheckBingo(numbers);
  EXPECT_EQ(lines.Completed, Set<int>{2});
  EXPECT_EQ(lines.Reach, Set<int>{10});
}

TEST(LiveCalculator, ANoteScoresByComboAndJudgement) {
  using enum Evaluation;
  // The combo bonus steps up just after a border: 20 still gives the plain 10000, and 21 adds 1%.
  // From 701 on it stays at 11%. Great gives nine tenths and Good eight tenths.
  const std::tuple<int, Evaluation, int> cases[] = {{20, Perfect, 10000},
                                                    {21, Perfect, 10100},
                                                    {700, JustPerfect, 11000},
                                                    {701, Perfect, 11100},
                                                    {9999, Perfect, 11100},
                                                    {1, Great, 9000},
                                                    {1, Good, 8000},
                                                    {0, Bad, 0},
                                                    {0, Miss, 0}};
  for (const auto& [combo, evaluation, score] : cases) {
    EXPECT_EQ(LiveCalculator::GetSingleTapScore(10000, combo, evaluation, 1, 1), score) << combo;
  }
  EXPECT_EQ(LiveCalculator::GetSingleSimpleCorrection(100, 500, 400), 21);
  EXPECT_EQ(LiveCalculator::GetSingleSimpleCorrection(100, 400, 400), 0);
}

TEST(LiveCalculator, RanksBeginExactlyAtTheirBorders) {
  // `borders` holds the least value for ranks 1 to 5. Each border must give its rank, and one less
  // the rank below, down to 0.
  const auto expectBorders = [](const Array<int>& borders, auto rankOf) {
    for (int rank = 1; rank <= 5; ++rank) {
      EXPECT_EQ(ToInt(rankOf(borders[rank - 1])), rank);
      EXPECT_EQ(ToInt(rankOf(borders[rank - 1] - 1)), rank - 1);
    }
  };
  expectBorders({100'000, 400'000, 700'000, 1'000'000, 1'300'000},
                [](int score) { return LiveCalculator::GetScoreRank(score, 1'000'000); });
  expectBorders({900'000, 950'000, 975'000, 990'000, 1'000'000}, LiveCalculator::GetTechnicalScoreRank);
  // The last border is the note count itself, so the top rank takes a full combo.
  expectBorders({200, 450, 700, 950, 1234},
                [](int combo) { return LiveCalculator::GetComboRank(combo, 1234, ChartDifficulty::Expert); });
  expectBorders({240, 490, 740, 980, 1234},
                [](int combo) { return LiveCalculator::GetComboRank(combo, 1234, ChartDifficulty::Easy); });
  EXPECT_EQ(LiveCalculator::GetComboRank(0, 1234, ChartDifficulty::None), ComboRank::S);
  EXPECT_EQ(LiveCalculator::GetGaugeValue(1'400'000, 1'000'000), 1);
  // A reference score of 0 gives an empty gauge instead of a division by zero.
  EXPECT_EQ(LiveCalculator::GetGaugeValue(5, 0), 0);
}

TEST(LiveCalculator, TechnicalScoreAndClearRankFollowTheJudgements) {
  EXPECT_EQ(LiveCalculator::CalculateTechnicalScore({3000, 0, 0, 0, 0, 0}, 3000, false), 1'005'000);
  EXPECT_EQ(LiveCalculator::CalculateTechnicalScore({0, 1, 1, 1, 1, 1}, 5, false), 360'000);
  // This is 1'005'000 divided by 1.05, with the fraction cut off. In the next case, a chart
  // without notes scores 0.
  EXPECT_EQ(LiveCalculator::CalculateTechnicalScore({1, 0, 0, 0, 0, 0}, 1, true), 957'142);
  EXPECT_EQ(LiveCalculator::CalculateTechnicalScore({1, 0, 0, 0, 0, 0}, 0, true), 0);

  // A first argument of 0 means not cleared, even with a full combo of 9 out of 9.
  EXPECT_EQ(LiveCalculator::CalculateClearRank(0, 9, 9, {9, 0, 0, 0, 0, 0}, false), ClearRank::NotClear);
  EXPECT_EQ(LiveCalculator::CalculateClearRank(1, 8, 9, {8, 0, 0, 0, 0, 1}, true), ClearRank::Normal);
  EXPECT_EQ(LiveCalculator::CalculateClearRank(1, 9, 9, {9, 0, 0, 0, 0, 0}, true), ClearRank::AssistFullCombo);
  // With a full combo, the weakest judgement decides: one Good is enough for `FullCombo`, and one
  // Great without a Good for `GreatFullCombo`.
  EXPECT_EQ(LiveCalculator::CalculateClearRank(1, 9, 9, {7, 0, 1, 1, 0, 0}, false), ClearRank::FullCombo);
  EXPECT_EQ(LiveCalculator::CalculateClearRank(1, 9, 9, {8, 0, 1, 0, 0, 0}, false), ClearRank::GreatFullCombo);
  EXPECT_EQ(LiveCalculator::CalculateClearRank(1, 9, 9, {1, 8, 0, 0, 0, 0}, false), ClearRank::PerfectFullCombo);
}

TEST(WeightRandomTable, PicksInProportionAndRefusesTablesWithoutWeight) {
  RandomSource random(1);
  // Of a total weight of 4, the values have shares of 0, 1/4 and 3/4, so 4000 picks should give 1
  // about 1000 times. The fixed seed keeps the outcome repeatable.
  const WeightRandomTable<int> table({0, 1, 2}, {0, 1, 3});
  int picks[3] = {};
  for (int i = 0; i < 4000; ++i) ++picks[table.Get(random)];
  EXPECT_EQ(picks[0], 0);
  EXPECT_NEAR(picks[1], 1000, 100);
  EXPECT_THROW(WeightRandomTable<int>({1}, {0}).Get(random), InvalidOperationError);
  // The weights must add up within an `int`, and this sum is one too large.
  EXPECT_THROW(WeightRandomTable<int>({1, 2}, {INT_MAX, 1}), OutOfRangeError);
}

TEST(DateTimeExtensions, CutAndRound) {
  const DateTime monday(2026, 12, 21);
  EXPECT_EQ(StartOfWeek(DateTime(2026, 12, 21, 0, 10), DayOfWeek::Monday), monday);
  // The 27th is a Sunday and still belongs to the week begun on Monday the 21st.
  EXPECT_EQ(StartOfWeek(DateTime(2026, 12, 27, 15, 30), DayOfWeek::Monday), monday);
  EXPECT_TRUE(IsMidnight(DateTime(2026, 1, 1, 5, 59, 59)));
  // The last moment that counts is 05:59:59 sharp; half a second later does not.
  EXPECT_FALSE(IsMidnight(DateTime(2026, 1, 1, 5, 59, 59, 500)));
  EXPECT_EQ(RoundMillisecond(monday.AddMilliseconds(499)), monday);
  // Exactly half an interval rounds up.
  EXPECT_EQ(Round(monday.AddMinutes(30), TimeSpan::FromHours(1)), monday.AddHours(1));
  // An interval of zero leaves the time as it is.
  EXPECT_EQ(Round(monday.AddTicks(3), TimeSpan::Zero()), monday.AddTicks(3));
}

TEST(ActionCodes, PackIntoDecimalDigits) {
  // Each reason takes three digits: 12, 003, 045.
  EXPECT_EQ(RecommendMusicAction::ReasonListToNumber({12, 3, 45}), 12'003'045);
  EXPECT_EQ(RecommendMusicAction::NumberToReasonList(12'003'045), (Array<int>{12, 3, 45}));
  // Here each field after the first takes two digits: 9, 03 for the difficulty, then 01 for each
  // flag.
  EXPECT_EQ(RecommendMusicAction::Create(9, ChartDifficulty::Hard, true, true), 9'030'101);
  EXPECT_EQ(TutorialActionId::Create(TutorialActionType::StartTutorialLive, 7), 500'000'007);
}

TEST(TutorialPhase, OnlyMovesForwardAndStaysOver) {
  using enum TutorialPhase;
  using Rules = TutorialPhaseExtensions;
  EXPECT_EQ(Rules::Update(FinishLive, FinishGacha), FinishGacha);
  EXPECT_EQ(Rules::Update(FinishGacha, FinishLive), FinishGacha);
  // `None` means that the tutorial is over: it is accepted from a later phase, and nothing leads
  // out of it.
  EXPECT_EQ(Rules::Update(FinishGacha, None), None);
  EXPECT_EQ(Rules::Update(None, FinishGacha), None);
}

}  // namespace
}  // namespace Shared
