#pragma once

#include "game/prelude.h"

namespace Game {

/// What happens once in a process, before the first scene.
class GlobalInitializer {
 public:
  /// Sets up saved data, tables, downloads, loaders and tracking, and makes the objects that outlive every scene.
  static void Initialize();
  /// `Initialize`, and then the title.
  static void StartGame();
};

}  // namespace Game
