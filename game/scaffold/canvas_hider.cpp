#include "game/scaffold/canvas_hider.h"

#include "engine/input/input.h"
#include "game/app/android_back_key.h"
#include "game/screen.h"

namespace Game {

Task<> CanvasHider::HideAsync(Array<Ref<CanvasGroup>> canvases) {
  Toggle(canvases, false);
  const auto hasEnded = std::make_shared<bool>(false);
  AndroidBackKey::RegisterCallback([hasEnded] { return *hasEnded = true; }, [hasEnded] { return *hasEnded; });
  // The tap that asked for this is still being released in this frame.
  co_await NextFrame();
  co_await WaitUntil([hasEnded] { return *hasEnded || Input::PrimaryUp(); });

  *hasEnded = true;
  SoundPlayer::Play(OutgameSE::OK);
  Toggle(canvases, true);
}

void CanvasHider::Toggle(const Array<Ref<CanvasGroup>>& canvases, bool isShow) {
  for (const auto& canvas : canvases) {
    canvas->SetBlocksRaycasts(isShow);
    Tween::KillAll(canvas);
    Tween::Fade(canvas, isShow ? 1 : 0, AnimationDuration);
  }
}

}  // namespace Game
