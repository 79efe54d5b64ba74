#pragma once

#include "engine/render/screen.h"
#include "game/prelude.h"

namespace Game {

/// The resolution that is rendered, as a share of the device's full size.
class ScreenUtility {
 public:
  static float DPI();
  static ScreenOrientation GetOrientation() { return Screen::Orientation(); }

  static void SetResolution(float rate) { Screen::SetRenderScale(rate); }
  /// By index into `Option::Resolutions`.
  static void SetResolutionSetting(int index);
  static void SetOutGameResolution();
  /// Lowers the resolution until its longer side is `size` pixels.
  static void SetResolutionToFixedSize(int size);
};

/// The target frame rate.
class FrameRateUtility {
 public:
  static constexpr int DefaultRate = 60;

  /// By index into `Option::FrameRate`.
  static void SetRate(int index);
  static void SetOutGameRate();
  static void SetInGameRate();
};

}  // namespace Game
