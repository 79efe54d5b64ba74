#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// One of the player's named lists of favourite songs.
struct MusicFavoriteDeck : RefCounted {
  static constexpr int MaxDeckCount = 4;

  int DeckId = 0;
  NullableString Name;
  Array<int> MusicIds;
  RECORD(MusicFavoriteDeck, DeckId, Name, MusicIds);
};

}  // namespace Shared
