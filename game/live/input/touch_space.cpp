/*
 * Maps screen pixels to and from a 16:9 frame centred in the safe area, with x also scaled about
 * the middle by the player's lane size.
 */
#include "game/live/input/touch_space.h"

#include "engine/render/screen.h"
#include "game/app/settings/option.h"

namespace Game {

TouchSpace TouchSpace::OfScreen() {
  const Rect area = Screen::SafeArea();
  const float tallness = 16.0f / 9 * area.Size().y / area.Size().x;
  // A 2400 by 1080 area has tallness 0.8 and span {1.25, 1}: x runs from -0.125 to 1.125, and 0 to
  // 1 covers 1920 pixels.
  const Vector2 span = Max(Vector2::One, {1 / tallness, tallness});
  TouchSpace space;
  space._multiplier = span / area.Size();
  space._offset = (Vector2::One - span) * 0.5f - area.Min() / area.Size();
  return space;
}

Vector2 TouchSpace::FromScreen(Vector2 pixels) const {
  const Vector2 position = FrameFromScreen(pixels);
  return {(position.x - 0.5f) / Option::Current()->TapScale() + 0.5f, position.y};
}

Vector2 TouchSpace::ToScreen(Vector2 position) const {
  // Reverses FromScreen step by step, so the lane scale comes off before the offset.
  position.x = (position.x - 0.5f) * Option::Current()->TapScale() + 0.5f;
  return (position - _offset) / _multiplier;
}

}  // namespace Game
