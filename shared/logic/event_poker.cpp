/*
 * Rates poker hands by table lookup and picks the best five cards out of a larger set. BestHand
 * visits each combination, CalculateHand turns its cards into a rank through CalculateRank, and
 * the rank is then mapped to a category. The winning combination is finally reduced to the cards
 * that form the hand. Lower numbers are better throughout, for ranks and categories alike.
 */
#include "shared/logic/event_poker.h"

#include <functional>

#include "shared/consts/event_poker_consts.h"

namespace Shared {
namespace {

PokerHandCategory GetPokerHand(int rank) {
  // By `PokerHandCategory`.
  static constexpr int WeakestRanks[] = {1, 10, 166, 322, 1599, 1609, 2467, 3325, 6185};
  // Without this check a rank below 1 would fall into the first band and count as a royal flush.
  if (rank < 1) return PokerHandCategory::HighCard;
  // Finds the first band whose weakest rank is not below the given one: rank 10 gives index 1,
  // StraightFlush, and rank 11 gives index 2, FourOfAKind. Ranks above 6185 run past the table to
  // index 9, which is HighCard, so the table must stay aligned with the enum.
  return PokerHandCategory(std::lower_bound(std::begin(WeakestRanks), std::end(WeakestRanks), rank) - WeakestRanks);
}

/// Every choice of `length` of the items, keeping their order, the first items' choices first.
void EachCombination(const Array<Ref<EventTrump>>& items, int from, int length, Array<Ref<EventTrump>>& chosen,
                     const std::function<void(const Array<Ref<EventTrump>>&)>& visit) {
  if (length == 0) return visit(chosen);
  // Stops where too few items would remain to fill the choice: with 7 items and 5 to choose, the
  // first index goes no further than 2. With fewer items than needed the loop does not run and
  // nothing is visited.
  for (int index = from; index <= items.Count() - length; ++index) {
    chosen.Add(items[index]);
    EachCombination(items, index + 1, length - 1, chosen, visit);
    // Takes the item back so that the next choice starts from the same prefix.
    chosen.RemoveAt(chosen.Count() - 1);
  }
}

}  // namespace

std::pair<PokerHandCategory, Array<Ref<EventTrump>>> EventPoker::BestHand(const Array<Ref<EventTrump>>& cards) {
  PokerHandCategory best = PokerHandCategory::HighCard;
  Array<Ref<EventTrump>> kept;
  Array<Ref<EventTrump>> chosen;
  EachCombination(cards, 0, EventPokerConsts::HandSize, chosen, [&](const Array<Ref<EventTrump>>& combination) {
    const PokerHandCategory hand = CalculateHand(combination);
    // The empty check accepts the first combination even when it is only a high card, which is not
    // better than the starting value. The strict comparison keeps the earlier of two equal hands.
    // Only categories are compared, so a pair of aces does not replace a pair of twos found before
    // it.
    if (kept.IsEmpty() || hand < best) {
      best = hand;
      kept = combination;
    }
  });
  return {best, WithoutExtraCards(kept, best)};
}

int EventPoker::CalculateRank(const Array<Ref<EventTrump>>& cards) {
  if (cards.Count() != EventPokerConsts::HandSize) throw ArgumentError("A poker hand has five cards.");
  const EventPokerConsts& tables = EventPokerConsts::Get();
  int suitSum = 0;
  int rankBits = 0;
  EventPokerConsts::Quinary counts = {};
  for (const Ref<EventTrump>& card : cards) {
    const int id = card->CardId();
    suitSum += tables.SuitBitById[id];
    rankBits |= tables.BinariesById[id];
    // Four consecutive ids share one count, so suits play no part in it.
    ++counts[id / 4];
  }
  // A nonzero suit entry selects the flush table, where the rank bits suffice because five cards
  // of one suit cannot repeat a number. Other hands can, so they are looked up by how often each
  // number occurs.
  return tables.Suits[suitSum] != 0 ? tables.FlushRanks[rankBits] : tables.Card5Ranks[tables.HashQuinary(counts)];
}

PokerHandCategory EventPoker::CalculateHand(const Array<Ref<EventTrump>>& cards) {
  return GetPokerHand(CalculateRank(cards));
}

Array<Ref<EventTrump>> EventPoker::WithoutExtraCards(const Array<Ref<EventTrump>>& hand,
                                                     PokerHandCategory handCategory) {
  switch (handCategory) {
    case PokerHandCategory::HighCard: return {};
    case PokerHandCategory::FourOfAKind:
    case PokerHandCategory::ThreeOfAKind:
    case PokerHandCategory::TwoPair:
    case PokerHandCategory::OnePair:
      // Keeps the cards whose number occurs at least twice: 9, 9, 4, 4, K leaves the two pairs and
      // drops the king. The remaining categories need all five cards.
      return hand.Where([&](const Ref<EventTrump>& card) {
        return hand.Count([&](const Ref<EventTrump>& other) { return other->Number == card->Number; }) > 1;
      });
    default: return hand;
  }
}

}  // namespace Shared
