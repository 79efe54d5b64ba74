/*
 * Scales a rectangle evenly to its parent, or to the part inside shared margins, and then aligns
 * it there. The margins are static and are read when Apply runs, so changing them moves nothing by
 * itself.
 */
#include "game/ui/widgets/rect_transform_scaler.h"

namespace Game {
namespace {

constexpr Rect WholeParent{-0.5f, -0.5f, 1, 1};

}  // namespace

REGISTER(RectTransformScaler, _scaleMode, _horizontalAnchor, _verticalAnchor, _useMargin);

Rect RectTransformScaler::_insideMargins = WholeParent;

void RectTransformScaler::SetNormalizedMargin(float left, float right, float top, float bottom) {
  // Left and right margins of 0.1 give x from -0.4 to 0.4, a width of 0.8.
  _insideMargins = Rect::FromMinMax({left - 0.5f, bottom - 0.5f}, {0.5f - right, 0.5f - top});
}

void RectTransformScaler::Apply() {
  RectTransform* rect = GetGameObject()->RectTransformOrNull();
  const GameObject* parent = GetGameObject()->ParentOrNull();
  // An empty rectangle would lead to a division by zero below.
  if (!rect || !parent || !parent->RectTransformOrNull() || rect->GetRect().IsEmpty()) return;

  const Rect share = _useMargin ? _insideMargins : WholeParent;
  const Vector2 parentSize = parent->GetRectTransform()->Size();
  const Vector2 room = share.Size() * parentSize;
  const Vector2 size = rect->Size();
  const Vector2 fit = room / size;
  // A 200 by 200 rectangle in a room of 1000 by 500 fits 5 times across and 2.5 times down: Min
  // takes 2.5 and stays inside, Max takes 5 and covers the room.
  const float scale = _scaleMode == ScaleMode::Horizontal ? fit.x
                      : _scaleMode == ScaleMode::Vertical ? fit.y
                      : _scaleMode == ScaleMode::Min      ? std::min(fit.x, fit.y)
                                                          : std::max(fit.x, fit.y);
  const Vector2 side{
      static_cast<float>((_horizontalAnchor == HorizontalAnchor::Right) -
                         (_horizontalAnchor == HorizontalAnchor::Left)),
      static_cast<float>((_verticalAnchor == VerticalAnchor::Top) - (_verticalAnchor == VerticalAnchor::Bottom))};

  rect->SetAnchors(Vector2::Half, Vector2::Half);
  rect->SetPivot(Vector2::Half);
  // The size was read before the anchors changed; with both anchors at one point, the size delta
  // is the size itself.
  rect->SetSizeDelta(size);
  rect->SetLocalScale({scale, scale, 1});
  rect->SetAnchoredPosition(share.Center() * parentSize + side * (room - size * scale) / 2);
}

}  // namespace Game
