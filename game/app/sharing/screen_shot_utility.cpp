#include "game/app/sharing/screen_shot_utility.h"

#include "engine/async/waits.h"
#include "engine/core/files.h"
#include "engine/device/folders.h"
#include "engine/render/rendering.h"
#include "game/app/display/screen_utility.h"
#include "game/ui/widgets/screen_tap_effect_controller.h"

namespace Game {
namespace {

constexpr int LongestSide = 2048;

}  // namespace

Task<Ref<Texture>> ScreenShotUtility::CaptureAsTextureAsync() { co_return Rendering::CaptureAsTexture(); }

Task<std::string> ScreenShotUtility::CaptureAsync() {
  const Disposable restoration([wereRipplesOff = std::exchange(ScreenTapEffectController::Disabled, true)] {
    ScreenTapEffectController::Disabled = wereRipplesOff;
    ScreenUtility::SetOutGameResolution();
  });
  if (std::max(Screen::Width(), Screen::Height()) >= LongestSide) ScreenUtility::SetResolutionToFixedSize(LongestSide);
  // The ripples go out and the canvases follow the resolution within a whole frame.
  co_await DelayFrames(2);

  const std::string path = Folders::PersistentData() + "/screenshot.png";
  // The picture is taken anew for each share, so a folder that stands in its place gives way to it.
  ClearWayForFile(path);
  Rendering::CaptureToFile(path);
  co_return path;
}

}  // namespace Game
