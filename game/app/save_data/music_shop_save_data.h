#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The music shop's filters, and the songs that the player has seen, which it no longer marks as new.
struct MusicShopSaveData : SaveData<MusicShopSaveData> {
  bool NotOwnedOnly = false;
  bool WishlistOnly = false;
  Set<int> CheckedIds = Set<int>::Empty();
  RECORD(MusicShopSaveData, NotOwnedOnly, WishlistOnly, Renamed(CheckedIds, "_checkedIdsArray"));

  /// Whether a song is on sale that the player has neither seen nor got.
  bool AnyUnchecked() const;
  /// Saves when the song is new.
  void MarkAsChecked(int musicId);
};

}  // namespace Game
