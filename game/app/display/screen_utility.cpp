/*
 * Turns the indexes stored in the player's options into a render scale or a target frame rate.
 */
#include "game/app/display/screen_utility.h"

#include "engine/async/time.h"
#include "game/app/settings/option.h"

namespace Game {
namespace {

// Stands in when the device reports a density of 0 or less.
constexpr float AssumedDpi = 264;

// An index outside the list gives the first choice, so the list must not be empty.
template <class T>
T AtOrFirst(const Array<T>& choices, int index) {
  return choices[choices.HasIndex(index) ? index : 0];
}

}  // namespace

float ScreenUtility::DPI() { return Screen::Dpi() > 0 ? Screen::Dpi() : AssumedDpi; }

void ScreenUtility::SetResolutionSetting(int index) { SetResolution(AtOrFirst(Option::Resolutions, index)); }

void ScreenUtility::SetOutGameResolution() { SetResolutionSetting(Option::Current()->OutGameResolutionIndex); }

void ScreenUtility::SetResolutionToFixedSize(int size) {
  if (std::max(Screen::Width(), Screen::Height()) < size) return;
  const Vector2 full = ToVector2(Screen::NativeSize());
  // Measured against the native size, not the present one, because the render scale is a share of
  // the full size: 1200 on a 2400x1080 screen gives 0.5.
  const float rate = static_cast<float>(size) / std::max(full.x, full.y);
  if (rate < 1) SetResolution(rate);
}

void FrameRateUtility::SetRate(int index) { Time::SetTargetFrameRate(AtOrFirst(Option::FrameRate, index)); }

void FrameRateUtility::SetOutGameRate() { SetRate(Option::Current()->OutGameFrameRateIndex); }

void FrameRateUtility::SetInGameRate() { SetRate(Option::Current()->InGameFrameRateIndex); }

}  // namespace Game
