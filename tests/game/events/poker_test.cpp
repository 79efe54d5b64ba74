/*
 * Checks the poker event's small rules: the text in a card's corner, the label of the coin rank,
 * and the coins a hand wins. The first two work on values given here, the last on a multiplier
 * table that its test fills.
 */
#include "game/events/poker/event_poker.h"
#include "game/masters/events/poker_masters.h"
#include "shared/logic/event_poker.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class Poker : public MasterTest {};

TEST_F(Poker, TheCornersNameTheFacesAndTheCoinRankWaitsForTheCount) {
  EXPECT_EQ(Array<int>({1, 2, 10, 11, 12, 13}).Select(TrumpCard::ConvertTrumpNumberToString),
            (Array<std::string>{"A", "2", "10", "J", "Q", "K"}));

  const auto rank = [](int value) {
    const auto entry = New<EventRank>();
    entry->Rank = value;
    return entry;
  };
  // Only the coin tally's own row counts, of whatever number.
  const Map<std::pair<int, int>, Ref<EventRank>> ranked = {{{1, 0}, rank(3)}, {{2, 0}, rank(17)}};
  // Rank 0 reads like a missing row. The dash also goes before the question marks: this map gives
  // "-" even with the flag that hides a real rank.
  const Map<std::pair<int, int>, Ref<EventRank>> unranked = {{{2, 0}, rank(0)}};
  EXPECT_EQ(EventPokerModule::RankText(ranked, 2, false), "17");
  EXPECT_EQ(EventPokerModule::RankText(ranked, 2, true), "??");
  EXPECT_EQ(EventPokerModule::RankText(unranked, 2, true), "-");
  EXPECT_EQ(EventPokerModule::RankText(ranked, 5, false), "-");
}

TEST_F(Poker, AHandWinsItsBetTimesItsMultiplierInWholeCoins) {
  Fill<PokerCoinMultiplierMaster>("Hand Multiplier", R"(["OnePair", 1.5], ["RoyalStraightFlush", 50])");
  // 101 times 1.5 is 151.5, and the half coin is dropped.
  EXPECT_EQ(EventPoker::CoinsWon(PokerHandCategory::OnePair, 101), 151);
  EXPECT_EQ(EventPoker::CoinsWon(PokerHandCategory::RoyalStraightFlush, 144), 7200);
  // A hand without a row wins nothing.
  EXPECT_EQ(EventPoker::CoinsWon(PokerHandCategory::HighCard, 500), 0);
}

}  // namespace
}  // namespace Game
