#pragma once

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace Game {

/// The space in which a live is touched. Its 0 to 1 span the largest 16:9 frame in the safe area, except that x is
/// scaled about the middle with the lanes, so a lane has the same x however large and high the player has set them.
class TouchSpace {
 public:
  /// Of the screen as it is now.
  static TouchSpace OfScreen();

  Vector2 FromScreen(Vector2 pixels) const;
  Vector2 ToScreen(Vector2 position) const;
  /// Within the frame, whatever the lanes' size.
  Vector2 FrameFromScreen(Vector2 pixels) const { return pixels * _multiplier + _offset; }

 private:
  Vector2 _multiplier = Vector2::One;
  Vector2 _offset;
};

}  // namespace Game
