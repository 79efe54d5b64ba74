/*
 * Sizes rectangles by their content, by an aspect, by a tall screen's spare height or by the safe
 * area. ContentSizeFitter only switches the rectangle's auto-size, while the others compute a size
 * or anchors. Those compare with the present value before they write, so a settled rectangle is
 * left alone from frame to frame.
 */
#include "engine/ui/fitters.h"

#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/ui/scroll_rect.h"

namespace Engine {

REGISTER(ContentSizeFitter, _horizontalFit, _verticalFit);
REGISTER(AspectFitter, _aspect, _aspectMode);
REGISTER(TallScreenStretch, _tallScreenShare);
REGISTER(SafeArea);

namespace {

const ImpliedComponent impliedAspect(&TypeOf<AspectFitter>, {"aspect", "aspectMode"});
const ImpliedComponent impliedTallScreen(&TypeOf<TallScreenStretch>, {"tallScreenShare"});

}  // namespace

void ContentSizeFitter::SetFit(bool horizontal, bool vertical) {
  // Releases the axes under the old flags first; an axis dropped from the fit would otherwise stay
  // auto-sized.
  Apply(false);
  _horizontalFit = horizontal;
  _verticalFit = vertical;
  Apply(IsEnabled());
}

void ContentSizeFitter::Apply(bool isFitting) {
  if (_horizontalFit) GetRectTransform()->SetAutoSize(0, isFitting);
  if (_verticalFit) GetRectTransform()->SetAutoSize(1, isFitting);
  Layout::Invalidate(this);
}

void AspectFitter::SetAspect(float aspect) {
  // Written as a negation so that NaN is refused too.
  if (!(aspect > 0) || std::isinf(aspect)) throw ArgumentError("An aspect must be a positive number");
  _aspect = aspect;
  Layout::Invalidate(this);
  Fit();
}

float AspectFitter::PreferredWidth() const {
  // An automatic height is itself derived from the width, so a width derived from it would go in a
  // circle.
  return GetRectTransform()->IsAutoSize(1) ? 0 : GetRectTransform()->Height() * _aspect;
}

bool AspectFitter::ReadAttribute(std::string_view name, std::string_view value) {
  if (name != "aspect") return false;
  const auto sides = Split(value, ':');
  SetAspect(ParseFloat(sides[0]) / (sides.Count() > 1 ? ParseFloat(sides[1]) : 1));
  return true;
}

void AspectFitter::Fit() {
  const GameObject* parent = GetGameObject()->ParentOrNull();
  if (_aspectMode == Mode::Derive || !IsActiveAndEnabled() || !parent || !parent->RectTransformOrNull()) return;
  const Vector2 room = parent->GetRectTransform()->Size();
  const float width =
      _aspectMode == Mode::Contain ? std::min(room.x, room.y * _aspect) : std::max(room.x, room.y * _aspect);
  const Vector2 size{width, width / _aspect};
  if (Distance(size, GetRectTransform()->Size()) > 0.01f) GetRectTransform()->SetSize(size);
}

void TallScreenStretch::LateUpdate() {
  RectTransform& rect = *GetRectTransform();
  // Taken only once, so that the stretch starts from the original height and does not add up over
  // frames.
  if (!_madeHeight) _madeHeight = rect.Height();
  const Ref<Canvas> canvas = Canvas::RootAbove(*this);
  if (!canvas) return;
  const float spare = std::max(0.0f, canvas->GetRectTransform()->Height() - CanvasScaler::StandardResolution.y);
  float height = *_madeHeight + spare * _tallScreenShare;
  if (const auto scroll = GetComponentInChildren<ScrollRect>(); scroll && scroll->Content()) {
    // Made 600 high with 200 to spare and a share of 0.5, it wants 700. Content of 650 holds it at
    // 650; content of 400 leaves it at 600.
    height = std::max(*_madeHeight, std::min(height, scroll->Content()->Height()));
  }
  if (std::abs(rect.Height() - height) > 0.01f) rect.SetHeight(height);
}

void SafeArea::LateUpdate() {
  const Vector2 min = Screen::SafeArea().Min() / Screen::Size();
  const Vector2 max = Screen::SafeArea().Max() / Screen::Size();
  RectTransform& rect = *GetRectTransform();
  if (rect.AnchorMin() != min || rect.AnchorMax() != max) rect.SetAnchors(min, max);
}

}  // namespace Engine
