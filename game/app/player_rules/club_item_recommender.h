#pragma once

#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

/// Furnishes the club stage with the player's items that help some cards most.
class ClubItemRecommender {
 public:
  /// Sets the item id of each spot that the player has an item for, and leaves the other entries of `result` alone.
  /// Items aimed at the given unit, attribute or parameter come before stronger ones; below 1 means no preference.
  /// Entries of `cards` may be none.
  static void Calculate(const Array<Ref<Card>>& cards, Map<int, int>& result, int unit = 0, int attribute = 0,
                        int parameter = 0);
};

}  // namespace Game
