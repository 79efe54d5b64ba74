#pragma once

#include "engine/reactive/observable.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Turns the frame's touches into pointer events, at the start of every frame.
class EventSystem {
 public:
  /// The object of the topmost raycast target at a screen position.
  static Ref<GameObject> ObjectAt(Vector2 position);
  /// The object that a press there would go to.
  static Ref<GameObject> PressTargetAt(Vector2 position);
  /// Every press, wherever it lands, before its handlers hear of it.
  static Observable<PointerEvent> OnAnyPress();
  /// How many pixels a pointer travels before it drags.
  static float DragThreshold();
};

}  // namespace Engine
