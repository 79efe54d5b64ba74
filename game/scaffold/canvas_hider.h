#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

/// Clears the view of a background or a stage.
class CanvasHider {
 public:
  static constexpr float AnimationDuration = 0.2f;

  /// Hides the groups until the player taps anywhere or presses the back key.
  static Task<> HideAsync(Array<Ref<CanvasGroup>> canvases);
  /// Starts fading them in or out.
  static void Toggle(const Array<Ref<CanvasGroup>>& canvases, bool isShow);
};

}  // namespace Game
