#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

/// Pictures of the screen.
class ScreenShotUtility {
 public:
  static Task<Ref<Texture>> CaptureAsTextureAsync();
  /// Writes a PNG file without tap ripples, over the one before, and gives its path. One capture at a time.
  static Task<std::string> CaptureAsync();
};

}  // namespace Game
