/*
 * Keeps the window size, render scale, safe area and pixel density in variables shared by the
 * whole program. Resolution, orientation and safe area are worked out from them at each call, so a
 * new size or scale shows at once and nothing needs refreshing.
 */
#include "engine/render/screen.h"

namespace Engine {
namespace {

constexpr float MinRenderScale = 0.1f;

Vector2Int nativeSize{1280, 720};
float renderScale = 1;
float nativeDpi = 0;
Rect safeFraction{0, 0, 1, 1};

int Scaled(int side) { return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(side) * renderScale))); }

}  // namespace

Vector2Int Screen::Resolution() { return {Scaled(nativeSize.x), Scaled(nativeSize.y)}; }

Vector2Int Screen::NativeSize() { return nativeSize; }
void Screen::SetNativeSize(Vector2Int size) { nativeSize = {std::max(size.x, 1), std::max(size.y, 1)}; }

float Screen::RenderScale() { return renderScale; }
// Written so that a NaN, which fails the comparison, ends up as the minimum.
void Screen::SetRenderScale(float rate) { renderScale = rate > MinRenderScale ? std::min(rate, 1.0f) : MinRenderScale; }

ScreenOrientation Screen::Orientation() {
  // A square window counts as landscape.
  return nativeSize.x < nativeSize.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  if (orientation != Orientation()) nativeSize = {nativeSize.y, nativeSize.x};
}

Rect Screen::SafeArea() { return Rect::FromMinMax(safeFraction.Min() * Size(), safeFraction.Max() * Size()); }
void Screen::SetSafeArea(Rect fractionOfScreen) { safeFraction = fractionOfScreen; }

float Screen::Dpi() { return nativeDpi; }
void Screen::SetDpi(float dpi) { nativeDpi = dpi; }

Vector2 Screen::FromWindow(Vector2 windowPosition) {
  const Vector2 fraction = windowPosition / ToVector2(nativeSize);
  // Window positions run downwards and screen positions upwards, hence the flip. At 1280x720 and a
  // scale of 0.5, the window's (320, 180) is the fraction (0.25, 0.25) and becomes (160, 270).
  return Vector2{fraction.x, 1 - fraction.y} * Size();
}

Vector2 Screen::ToWindow(Vector2 screenPosition) {
  const Vector2 fraction = screenPosition / Size();
  return Vector2{fraction.x, 1 - fraction.y} * ToVector2(nativeSize);
}

}  // namespace Engine
