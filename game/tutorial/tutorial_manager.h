#pragma once

#include "game/prelude.h"

namespace Game {

/// The first-run tutorial, which follows the phase that the server stores for the player.
class TutorialManager {
 public:
  /// Whether the beginner or the club tutorial is under way. The pause between the two does not count.
  static bool IsTutorial();
};

}  // namespace Game
