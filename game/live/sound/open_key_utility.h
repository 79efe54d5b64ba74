#pragma once

#include "game/prelude.h"

namespace Game {

struct MusicMaster;

/// How well one musical key follows another. Keys are places on a wheel of 24.
class OpenKeyUtility {
 public:
  /// 12 for a harmonic step, 6 for a usable modulation, else 0.
  static int CalcRating(int previousKey, int nextKey);
  static int CalcRating(const MusicMaster& previous, const MusicMaster& next);
  static bool IsMatchKey(int previousKey, int nextKey) { return CalcRating(previousKey, nextKey) > 0; }
};

}  // namespace Game
