/*
 * Builds the tables by listing every distinct five-card hand, sorting the hands by strength and
 * numbering them from 1. Flushes are filed under their rank bits, other hands under a gapless hash
 * of their rank counts. CountQuinaries has to run before RankHands, which needs both its counts
 * for the hash and the size it gives Card5Ranks.
 */
#include "shared/consts/event_poker_consts.h"

#include "shared/enums/event_enums.h"

namespace Shared {
namespace {

using Quinary = EventPokerConsts::Quinary;

constexpr int SuitCount = 4;
constexpr int SuitBits = 3;
constexpr int MaxCards = 9;
constexpr int RankCount = EventPokerConsts::RankCount;
constexpr int Ace = RankCount - 1;

/// One of the hands that differ in strength.
struct Hand {
  Quinary Counts;
  bool IsFlush;

  int RankBits() const {
    int bits = 0;
    for (int rank = 0; rank < RankCount; ++rank) bits |= Counts[rank] > 0 ? 1 << rank : 0;
    return bits;
  }

  /// The distinct ranks in the order in which they break ties.
  Array<int> TieBreakers() const {
    // In the straight from ace to five the ace counts as low. As -1 it keeps the span at 3 - (-1)
    // = 4, which Category takes for a straight, and ranks the hand below the six-high one.
    constexpr int AceToFive = 1 << Ace | 0b1111;
    if (RankBits() == AceToFive) return {3, 2, 1, 0, -1};
    // Larger groups come first, then higher ranks: two fives, a king, a nine and a two give 3, 11,
    // 7, 0.
    return Range(0, RankCount).Where([this](int rank) { return Counts[rank] > 0; }).OrderByDescending([this](int rank) {
      return std::pair(Counts[rank], rank);
    });
  }

  PokerHandCategory Category(const Array<int>& ranks) const {
    const int largestGroup = Counts[ranks.First()];
    switch (ranks.Count()) {
      case 2: return largestGroup == 4 ? PokerHandCategory::FourOfAKind : PokerHandCategory::FullHouse;
      case 3: return largestGroup == 3 ? PokerHandCategory::ThreeOfAKind : PokerHandCategory::TwoPair;
      case 4: return PokerHandCategory::OnePair;
    }
    if (ranks.First() - ranks.Last() == 4)
      return IsFlush ? PokerHandCategory::StraightFlush : PokerHandCategory::Straight;
    return IsFlush ? PokerHandCategory::Flush : PokerHandCategory::HighCard;
  }

  /// Lower is stronger.
  std::pair<PokerHandCategory, int> SortKey() const {
    const Array<int> ranks = TieBreakers();
    int tieBreak = 0;
    // Each rank takes one base-16 digit, 0 for an ace up to 13 for the low ace, so the first
    // difference decides. Hands of one category have equally many digits.
    for (const int rank : ranks) tieBreak = tieBreak * 16 + (Ace - rank);
    return {Category(ranks), tieBreak};
  }
};

void AddHands(Array<Hand>& hands, Quinary counts, int rank, int cardsLeft) {
  if (cardsLeft == 0) {
    hands.Add({counts, false});
    // Five different ranks are needed for a flush, since a suit holds each rank once.
    if (*std::max_element(counts.begin(), counts.end()) == 1) hands.Add({counts, true});
  } else if (rank < RankCount) {
    // `counts` is a copy, so each branch fills in its own hand. Branches that run out of ranks
    // with cards left add nothing.
    for (counts[rank] = 0; counts[rank] <= std::min(cardsLeft, SuitCount); ++counts[rank]) {
      AddHands(hands, counts, rank + 1, cardsLeft - counts[rank]);
    }
  }
}

}  // namespace

const EventPokerConsts& EventPokerConsts::Get() {
  static const EventPokerConsts tables;
  return tables;
}

EventPokerConsts::EventPokerConsts() {
  for (int id = 0; id < RankCount * SuitCount; ++id) {
    BinariesById.Add(1 << (id / SuitCount));
    SuitBitById.Add(1 << (id % SuitCount * SuitBits));
  }
  // The largest sum is nine cards of the last suit, 9 * 512 = 4608, hence one more entry.
  Suits.Resize(MaxCards * SuitBitById.Last() + 1);
  for (int sum = 0; sum < Suits.Count(); ++sum) {
    for (int suit = 0; suit < SuitCount; ++suit) {
      // Five cards of suit 1 sum to 5 * 8 = 40, and 40 >> 3 is 5, so Suits[40] becomes 2. Nine
      // cards cannot hold two flushes.
      if ((sum >> (suit * SuitBits) & 7) >= HandSize) Suits[sum] = suit + 1;
    }
  }
  CountQuinaries();
  RankHands();
}

int EventPokerConsts::HashQuinary(const Quinary& counts) const {
  int cardsLeft = std::accumulate(counts.begin(), counts.end(), 0);
  if (cardsLeft > MaxCards || *std::max_element(counts.begin(), counts.end()) > SuitCount) {
    throw ArgumentError("No pack of cards deals this hand.");
  }
  int hash = 0;
  for (int rank = 0; rank < RankCount && cardsLeft > 0; ++rank) {
    // Adds the number of quinaries that match so far but hold fewer of this rank. For a single
    // card, the ace hashes to 0, the king to 1 and the two to 12.
    hash += _dp[counts[rank]][Ace - rank][cardsLeft];
    cardsLeft -= counts[rank];
  }
  return hash;
}

void EventPokerConsts::CountQuinaries() {
  // `ways[r][k]` counts the ways to spread k cards over r ranks, at most four to each. No cards
  // over no ranks is the one way to start from.
  int ways[RankCount + 1][MaxCards + 1] = {{1}};
  for (int ranks = 0; ranks <= RankCount; ++ranks) {
    for (int cards = 0; cards <= MaxCards; ++cards) {
      int total = 0;
      for (int count = 0; count <= SuitCount; ++count) {
        // Stored before this count's own ways are added, so that the entry covers only smaller
        // counts.
        _dp[count][ranks][cards] = total;
        if (count <= cards) total += ways[ranks][cards - count];
      }
      if (ranks < RankCount) ways[ranks + 1][cards] = total;
    }
  }
  Card5Ranks.Resize(ways[RankCount][HandSize]);
}

void EventPokerConsts::RankHands() {
  Array<Hand> hands;
  AddHands(hands, {}, 0, HandSize);
  FlushRanks.Resize(1 << RankCount);
  std::int16_t rank = 0;
  for (const Hand& hand : hands.OrderBy([](const Hand& each) { return each.SortKey(); })) {
    (hand.IsFlush ? FlushRanks[hand.RankBits()] : Card5Ranks[HashQuinary(hand.Counts)]) = ++rank;
  }
}

}  // namespace Shared
