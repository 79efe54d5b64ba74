#pragma once

#include "shared/services/event_poker_service.h"

namespace Shared {

/// What the cards of a poker event are worth.
class EventPoker {
 public:
  static constexpr int UserCardNum = 7;
  static constexpr int FixedCardNum = 2;

  /// The strength of five cards, from 1 (the royal flush) to 7462.
  static int CalculateRank(const Array<Ref<EventTrump>>& cards);
  static PokerHandCategory CalculateHand(const Array<Ref<EventTrump>>& cards);
  /// The cards that make the hand what it is.
  static Array<Ref<EventTrump>> WithoutExtraCards(const Array<Ref<EventTrump>>& hand, PokerHandCategory handCategory);
  /// The character hands that the first three cards form, or that a later last card completes.
  static Array<Ref<Game::PokerCharacterHandMaster>> CalculateCharacterHands(const Array<Ref<EventTrump>>& cards);

  /// The best hand that five of the cards make, with the cards that make it. Of equal hands the first combination
  /// found wins; fewer than five cards make a high card.
  static std::pair<PokerHandCategory, Array<Ref<EventTrump>>> BestHand(const Array<Ref<EventTrump>>& cards);
  /// The coins that a hand wins for a bet: the bet times the hand's multiplier, in whole coins.
  static int CoinsWon(PokerHandCategory hand, int bet);
};

}  // namespace Shared
