#pragma once

#include "engine/core/set.h"
#include "shared/enums/event_enums.h"
#include "shared/fwd.h"

namespace Shared {

/// The lines of a bingo card. Its 24 cells are numbered row by row around a centre that has none.
class EventBingo {
 public:
  /// Positions in `BingoIndexes`.
  struct Lines {
    Set<int> Completed;
    /// One cell short.
    Set<int> Reach;
  };

  static constexpr int BingoMaxNumber = 75;

  /// The cells of each line: five rows, five columns, two diagonals.
  static const Array<Array<int>>& BingoIndexes();
  /// An open cell holds 0.
  static Lines CheckBingo(const Bytes& numbers);

  static Ref<Game::BingoCardMaster> GetBingoCardMaster(int cardNumber, BingoCardType cardType);
  static bool ExistBingoCard(BingoCardType type);
};

}  // namespace Shared
