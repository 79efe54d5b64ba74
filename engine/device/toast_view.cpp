#include "engine/device/toast_view.h"

#include <algorithm>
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
/// The room kept between the toast and any text of the screen, and the least room below it, in its own units.
constexpr float RoomUnits = 24;
constexpr float LowestUnits = 48;
/// What a text is written on: a picture no larger than this share of the screen, at most this many levels above it.
constexpr float GroundShareAtMost = 0.25f;
constexpr int GroundLevelsAtMost = 3;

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
  const float unitsPerPixel = _panel->GetRectTransform()->Size().y / start.height;
  // Each text of the screen, or the panel, pill or button that it is written on: a small picture under it, close
  // above it. A toast that only just misses one reads as part of it, so it keeps this far from any.
  const Array<VisibleGraphic> shown = VisibleGraphics();
  const Vector2 screen = Screen::Size();
  Map<const GameObject*, Rect> grounds;
  for (const VisibleGraphic& each : shown) {
    const Rect& place = each.ScreenRect;
    if (each.Graphic.Is<Image>() && place.width * place.height < screen.x * screen.y * GroundShareAtMost)
      grounds.Set(each.Graphic->GetGameObject(), place);
  }
  Array<Rect> clear;
  for (const VisibleGraphic& each : shown) {
    if (!each.Graphic.Is<Text>() || each.Graphic->GetGameObject()->IsChildOf(*GetGameObject())) continue;
    Rect kept = each.ScreenRect;
    const GameObject* above = each.Graphic->GetGameObject();
    for (int level = 0; above && level <= GroundLevelsAtMost; ++level, above = above->Parent().Get()) {
      const Rect* ground = grounds.Find(above);
      if (ground && ground->Contains(each.ScreenRect.Center())) {
        kept = *ground;
        break;
      }
    }
    clear.Add(kept);
  }
  const float room = RoomUnits / unitsPerPixel;
  const auto covered = [&](const Rect& place) {
    const Rect kept = place.Expanded(room);
    float area = 0;
    for (const Rect& each : clear) {
      const Rect common = kept.Intersection(each);
      if (!common.IsEmpty()) area += common.width * common.height;
    }
    return area;
  };
  // Screen positions count up from the bottom. The toast moves a quarter of its height at a time, the nearer places
  // first: down as far as the screen's margin, up as far as the top.
  const float step = start.height / 4;
  const float lowest = -std::max(start.y - LowestUnits / unitsPerPixel, 0.0f);
  const float highest = Screen::Size().y - start.YMax();
  float bestMove = 0;
  float leastCovered = covered(start);
  for (float distance = step; leastCovered > 0 && (-distance >= lowest || distance <= highest); distance += step) {
    for (const float move : {-distance, distance}) {
      if (move < lowest || move > highest) continue;
      const float area = covered({start.x, start.y + move, start.width, start.height});
      if (area < leastCovered) std::tie(bestMove, leastCovered) = std::pair(move, area);
    }
  }
  if (bestMove == 0) return;
  RectTransform& row = *_panel->GetGameObject()->Parent()->GetRectTransform();
  row.SetAnchoredPosition(row.AnchoredPosition() + Vector2{0, bestMove * unitsPerPixel});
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
