#include "engine/device/toast_view.h"

#include "engine/animation/tween.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace Engine {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float StaySeconds = 2;

}  // namespace

REGISTER(ToastView, _message);

void ToastView::Show(const std::string& message) {
  static Weak<ToastView> showing;
  if (IsAlive(showing)) showing->DestroyObject();

  const auto toast = Resources::Instantiate<ToastView>("Device/Toast");
  DontDestroyOnLoad(toast);
  showing = toast;
  toast->_message->SetText(message);
  toast->PlayAsync().Forget();
}

Task<> ToastView::PlayAsync() {
  co_await Tween::Fade(this, 1, FadeSeconds).SetUnscaled();
  co_await Tween::Fade(this, 0, FadeSeconds).SetDelay(StaySeconds).SetUnscaled();
  DestroyObject();
}

}  // namespace Engine
