#pragma once

#include "engine/math/vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the lower left corner.
struct Touch {
  /// The lowest number that was free when the finger came down.
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vector2 Position;
  Vector2 DeltaPosition;
  float DeltaTime = 0;

  bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

}  // namespace Engine
