#include "game/ui/in_scene_loading.h"

#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "pumice/helpers/task_helper.h"

namespace Game {
namespace {

Weak<InSceneLoading> instance;

}  // namespace

REGISTER(InSceneLoading, _canvas, _canvasGroup);

Task<> InSceneLoading::ShowAsync(int sortOrder) {
  HideAsync().Forget();
  const auto overlay = Resources::Instantiate<InSceneLoading>("InSceneLoading");
  DontDestroyOnLoad(overlay);
  instance = overlay;
  overlay->_canvas->SetSortingOrder(sortOrder);
  return SetIntervalAsync(Duration, [overlay](float progress) {
    if (overlay == instance.Lock()) overlay->_canvasGroup->SetAlpha(progress);
  });
}

Task<> InSceneLoading::HideAsync() {
  const auto overlay = std::exchange(instance, nullptr).Lock();
  if (!overlay) co_return;
  const float alpha = overlay->_canvasGroup->Alpha();
  co_await SetIntervalAsync(Duration, [&](float progress) { overlay->_canvasGroup->SetAlpha((1 - progress) * alpha); });
  overlay->DestroyObject();
}

Disposable InSceneLoading::ShowWithUsing(int sortOrder) {
  ShowAsync(sortOrder).Forget();
  return Disposable([shown = instance] {
    if (shown == instance) HideAsync().Forget();
  });
}

}  // namespace Game
