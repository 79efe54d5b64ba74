#include "game/scaffold/canvas_hider.h"

#include "engine/input/input.h"
#include "game/app/android_back_key.h"
#include "game/app/sound/sound_player.h"

namespace Game {
namespace {

/// The tap that asked for this is still being released in this frame.
Task<> NextTapAsync() {
  co_await NextFrame();
  co_await WaitUntil(&Input::PrimaryUp);
}

}  // namespace

Task<> CanvasHider::HideAsync(Array<Ref<CanvasGroup>> canvases) {
  Toggle(canvases, false);
  co_await AndroidBackKey::NextPressAsync(NextTapAsync());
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
