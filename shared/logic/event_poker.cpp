#include "shared/logic/event_poker.h"

#include "shared/consts/event_poker_consts.h"

namespace Shared {
namespace {

PokerHandCategory GetPokerHand(int rank) {
  // By `PokerHandCategory`.
  static constexpr int WeakestRanks[] = {1, 10, 166, 322, 1599, 1609, 2467, 3325, 6185};
  if (rank < 1) return PokerHandCategory::HighCard;
  return PokerHandCategory(std::lower_bound(std::begin(WeakestRanks), std::end(WeakestRanks), rank) - WeakestRanks);
}

}  // namespace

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
    ++counts[id / 4];
  }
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
      return hand.Where([&](const Ref<EventTrump>& card) {
        return hand.Count([&](const Ref<EventTrump>& other) { return other->Number == card->Number; }) > 1;
      });
    default: return hand;
  }
}

}  // namespace Shared
