#pragma once

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "game/prelude.h"

namespace Game {

struct MusicMaster;
struct MusicMixMaster;

/// Puts songs in the order that makes the best-sounding medley.
class SongListGenerator {
 public:
  using Songs = Array<Ref<MusicMaster>>;

  /// Tries every order, so it is for a handful of songs. Of equals, the first by id wins.
  static Songs Generate(Songs songs);
  /// Keeps the chosen songs and adds the best of a few random draws from the candidates.
  static Songs FillSongList(Songs chosen, const Songs& candidates, int totalCount);
  /// Higher for keys, tempos and artists that go together.
  static int CalcRating(const MusicMixMaster& previous, const MusicMixMaster& next);
};

}  // namespace Game
