#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// Offers the lesson song before a difficulty that the player has not practised, once for each in a run.
class LessonNavigator {
 public:
  /// True when the player accepts, and the lesson's song select is on its way.
  static Task<bool> NavigateAsync(ChartDifficulty difficulty, bool isADVLive);
  static bool IsDisplayed(ChartDifficulty difficulty) { return _displayed.Contains(difficulty); }
  static void SetDisplayed(ChartDifficulty difficulty) { _displayed.Add(difficulty); }

 private:
  static inline Array<ChartDifficulty> _displayed;
};

}  // namespace Game
