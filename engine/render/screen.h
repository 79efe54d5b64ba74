#pragma once

#include "engine/math/rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3 };

/// The display as the game sees it. Screen positions are in rendered pixels from the lower left corner.
class Screen {
 public:
  /// The size that is rendered: the native size times the render scale.
  static Vector2Int Resolution();
  static int Width() { return Resolution().x; }
  static int Height() { return Resolution().y; }
  static Vector2 Size() { return ToVector2(Resolution()); }

  /// The window's size in pixels; 1280x720 until there is one. Setting it is how tools and tests change shape.
  static Vector2Int NativeSize();
  static void SetNativeSize(Vector2Int size);

  /// Renders fewer pixels and stretches them over the window. The rate is limited to 0.1..1.
  static float RenderScale();
  static void SetRenderScale(float rate);

  static ScreenOrientation Orientation();
  /// Swaps the window's width and height when it has the other shape.
  static void SetOrientation(ScreenOrientation orientation);

  /// The part that no notch or rounded corner covers.
  static Rect SafeArea();
  static void SetSafeArea(Rect fractionOfScreen);

  /// Native pixels to an inch, or 0 when the display does not say.
  static float Dpi();
  static void SetDpi(float dpi);

  /// Converts between screen positions and native pixels from the window's top left corner.
  static Vector2 FromWindow(Vector2 windowPosition);
  static Vector2 ToWindow(Vector2 screenPosition);
};

}  // namespace Engine
