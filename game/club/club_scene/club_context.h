#pragma once

#include <cstdint>

#include "game/prelude.h"

namespace Game {

/// Whose club the club scene shows, and how it opens. The back stack keeps it, so a return sees the same object.
struct ClubContext : RefCounted {
  /// Below 1, the signed-in player.
  explicit ClubContext(std::int64_t ownerId);

  std::int64_t OwnerId = 0;
  /// The own club opens the medley list at once, at `PopupScrollIndex`, and clears the flag.
  bool IsOpenMedleyListPopup = false;
  int PopupScrollIndex = 0;
  /// Reached through a shared link.
  bool IsSharedSetList = false;
};

}  // namespace Game
