#pragma once

#include "game/prelude.h"

namespace Game {

/// Asks, once for each install, whether the player enjoys the game, and then for a review or for a survey.
class ReviewPopup {
 public:
  static Task<> OpenAsync();
};

/// Counts the lives played in simple mode, and after the second suggests the manual mode.
class ManualModeRecommendPopup {
 public:
  static Task<> OpenAsync();
};

}  // namespace Game
