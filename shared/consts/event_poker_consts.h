#pragma once

#include <array>
#include <cstdint>

#include "engine/core/array.h"
#include "shared/prelude.h"

namespace Shared {

/// The lookup tables that rank a five-card hand, from 1 (the royal flush) to 7462 (seven high). They are computed on
/// first use.
class EventPokerConsts {
 public:
  static constexpr int HandSize = 5;
  static constexpr int RankCount = 13;

  /// How many cards a hand holds of each rank, from the two to the ace.
  using Quinary = std::array<int, RankCount>;

  static const EventPokerConsts& Get();

  /// Numbers the quinaries of one size without gaps.
  int HashQuinary(const Quinary& counts) const;

  /// By card id, the bit of its rank.
  Array<std::int16_t> BinariesById;
  /// By card id, one in its suit's three-bit counter.
  Array<std::int16_t> SuitBitById;
  /// By the sum of a hand's suit bits, the suit of its flush plus one, or 0.
  Bytes Suits;
  /// By the rank bits of a flush.
  Array<std::int16_t> FlushRanks;
  /// By the hash of a hand that is no flush.
  Array<std::int16_t> Card5Ranks;

 private:
  EventPokerConsts();

  void CountQuinaries();
  void RankHands();

  /// `_dp[c][n][k]`: how many quinaries of `k` cards hold fewer than `c` of one rank and the rest in `n` other ranks.
  int _dp[5][RankCount + 1][10] = {};
};

}  // namespace Shared
