#pragma once

#include "engine/async/task.h"
#include "engine/serialization/record.h"
#include "shared/fwd.h"
#include "shared/prelude.h"

namespace Shared {

/// A stage item that a player owns or has placed.
struct ClubItem : RefCounted {
  int Id = 0;
  int Level = 0;
  int EffectIndex = 0;  // The variant shown, up to `MaxEffectIndex`.
  bool IsFavorite = false;
  RECORD(ClubItem, Id, Level, EffectIndex, IsFavorite);

  /// A made-up item at its highest level, for previews.
  static Ref<ClubItem> CreatePerfectClubItem(int id, int effectIndex);
  static int GetMaxEffectIndex(int level) { return level / LevelsPerEffect; }

  Ref<Game::ClubItemMaster> Master() const;
  void ClearMasterCache() { _master = nullptr; }
  /// The row of the present level; none at level 0.
  Ref<Game::ClubItemDetailMaster> GetDetail() const;
  bool HasNextLevel() const;
  int MaxEffectIndex() const { return GetMaxEffectIndex(Level); }

 private:
  static constexpr int LevelsPerEffect = 5;

  mutable Ref<Game::ClubItemMaster> _master;
};

/// A club's stage as it is shown.
struct Club : RefCounted {
  static constexpr int MaxFormationCount = 2;

  Map<int, Ref<ClubItem>> Items;  // By spot id.
  int FormationId = 0;
  RECORD(Club, Items, FormationId);
};

/// A saved arrangement of club items.
struct ClubDeck : RefCounted {
  static constexpr int MaxDeckCount = 10;

  int DeckId = 0;
  NullableString Name;
  Map<int, int> ItemIds;  // Spot id to club item id.
  RECORD(ClubDeck, DeckId, Name, ItemIds);

  /// Drops the items whose term is over and returns the rest.
  const Map<int, int>& ValidItemIds();
  /// The signed-in player's items for `ValidItemIds`; none where the player lacks one.
  Map<int, Ref<ClubItem>> ValidItems();
  /// Relative to the persistent data folder.
  std::string ThumbnailFilePath() const;
  /// None until the club screens have saved one.
  static Task<Ref<Texture>> LoadThumbnailAsync(Ref<ClubDeck> deck);
};

}  // namespace Shared
