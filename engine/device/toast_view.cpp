#include "engine/device/toast_view.h"

#include <tuple>

#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace Engine {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float StaySeconds = 2;

}  // namespace

REGISTER(ToastView, _message, _panel);

void ToastView::Show(const std::string& message) {
  static Weak<ToastView> showing;
  if (IsAlive(showing)) showing->DestroyObject();

  const auto toast = Resources::Instantiate<ToastView>("Device/Toast");
  DontDestroyOnLoad(toast);
  showing = toast;
  toast->_message->SetText(message);
  toast->PlayAsync().Forget();
}

void ToastView::MoveClearOfTexts() {
  const Rect start = ScreenRectOf(*_panel->GetRectTransform());
  if (start.IsEmpty()) return;
  Array<Rect> texts;
  for (const VisibleGraphic& shown : VisibleGraphics()) {
    if (shown.Graphic.Is<Text>() && !shown.Graphic->GetGameObject()->IsChildOf(*GetGameObject()))
      texts.Add(shown.ScreenRect);
  }
  const auto covered = [&](const Rect& place) {
    float area = 0;
    for (const Rect& text : texts) {
      const Rect common = place.Intersection(text);
      if (!common.IsEmpty()) area += common.width * common.height;
    }
    return area;
  };
  // Screen positions count up from the bottom. The toast rises a quarter of its height at a time, to the top.
  const float step = start.height / 4;
  float bestRise = 0;
  float leastCovered = covered(start);
  for (float rise = step; leastCovered > 0 && start.YMax() + rise <= Screen::Size().y; rise += step) {
    const float area = covered({start.x, start.y + rise, start.width, start.height});
    if (area < leastCovered) std::tie(bestRise, leastCovered) = std::pair(rise, area);
  }
  if (bestRise == 0) return;
  RectTransform& row = *_panel->GetGameObject()->Parent()->GetRectTransform();
  const float unitsPerPixel = _panel->GetRectTransform()->Size().y / start.height;
  row.SetAnchoredPosition(row.AnchoredPosition() + Vector2{0, bestRise * unitsPerPixel});
}

Task<> ToastView::PlayAsync() {
  // Laid out, and still unseen, it finds its place.
  co_await NextFrame();
  MoveClearOfTexts();
  co_await Tween::Fade(this, 1, FadeSeconds).SetUnscaled();
  co_await Tween::Fade(this, 0, FadeSeconds).SetDelay(StaySeconds).SetUnscaled();
  DestroyObject();
}

}  // namespace Engine
