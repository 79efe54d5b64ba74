#include "game/ui/in_scene_loading.h"

#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "pumice/helpers/task_helper.h"

namespace Game {
namespace {

Weak<InSceneLoading> instance;

/// Fades the overlay out and destroys it, even when the fade is cut short.
Task<> FadeOutAsync(Ref<InSceneLoading> overlay, Ref<CanvasGroup> group) {
  const Disposable destroy([overlay] { overlay->DestroyObject(); });
  const float alpha = group->Alpha();
  co_await SetIntervalAsync(InSceneLoading::Duration, [&](float progress) { group->SetAlpha((1 - progress) * alpha); });
}

}  // namespace

REGISTER(InSceneLoading, _canvas, _canvasGroup);

Task<> InSceneLoading::ShowAsync(int sortOrder) {
  HideAsync().Forget();
  const auto overlay = Resources::Instantiate<InSceneLoading>("InSceneLoading");
  DontDestroyOnLoad(overlay);
  instance = overlay;
  // It is the screen's that shows it, or the flow's: when that goes without hiding it, so does the overlay.
  CurrentLifetime()
      .Register([shown = Weak<InSceneLoading>(overlay)] {
        if (shown.Lock() && shown == instance) HideAsync().Forget();
      })
      .AddTo(overlay);
  overlay->_canvas->SetSortingOrder(sortOrder);
  return SetIntervalAsync(Duration, [overlay](float progress) {
    if (overlay == instance.Lock()) overlay->_canvasGroup->SetAlpha(progress);
  });
}

Task<> InSceneLoading::HideAsync() {
  const auto overlay = std::exchange(instance, nullptr).Lock();
  if (!overlay) return {};
  // The fade is the overlay's own, so that a screen that hides it as it goes does not cut it short and leave it.
  const OutsideAnyFlow alone;
  return FadeOutAsync(overlay, overlay->_canvasGroup);
}

Disposable InSceneLoading::ShowWithUsing(int sortOrder) {
  ShowAsync(sortOrder).Forget();
  return Disposable([shown = instance] {
    if (shown == instance) HideAsync().Forget();
  });
}

}  // namespace Game
