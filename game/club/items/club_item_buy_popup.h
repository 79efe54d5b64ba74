#pragma once

#include "game/prelude.h"
#include "shared/objects/club.h"

namespace Game {

/// Raises a club item by one level with stock items; buying an item that the player lacks is the same step from level
/// 0. It checks the next level's conditions, asks with both levels and the price side by side, and takes the server's
/// answer into the item record, which stays the same object.
class ClubItemBuyPopup {
 public:
  /// True once the item has gone up a level. The item must have a next level.
  static Task<bool> StartAsync(Ref<ClubItem> data);
};

}  // namespace Game
