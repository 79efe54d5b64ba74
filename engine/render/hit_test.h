#pragma once

#include <optional>

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Engine {

class Graphic;
class RectTransform;

/// The raycast targets under a screen position, topmost first. Masks and canvas groups are respected; alpha is not.
Array<Ref<Graphic>> HitTest(Vector2 screenPoint);

/// A graphic with the part of the screen that its rectangle covers once masks have cut it.
struct VisibleGraphic {
  Ref<Engine::Graphic> Graphic;
  Rect ScreenRect;
  /// Of the canvas groups above it.
  float Alpha;
  /// Of the canvas groups above it, such as a disabled control's: a factor on its colours, alpha included.
  Color Tint = Color::White;
};

/// The graphics that are on the screen and not faded out by a canvas group, in drawing order.
Array<VisibleGraphic> VisibleGraphics();

// These see a rectangle through the camera that shows its canvas.

/// Nothing when the rectangle is seen edge on or has no area on the screen.
std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint);
Rect ScreenRectOf(const RectTransform& rect);

}  // namespace Engine
