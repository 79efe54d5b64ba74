/*
 * Scales by the smaller side ratio, so the whole child fits: 200 by 100 in a square of 100 gives
 * 0.5.
 */
#include "game/ui/card/design_scaler.h"

#include "engine/scene/rect_transform.h"

namespace Game {

REGISTER(DesignScaler, _design);

void DesignScaler::Fit() {
  const Vector2 size = _design->Size();
  // Avoids a division by zero; the former scale stays.
  if (size.x <= 0 || size.y <= 0) return;
  const Vector2 ratio = GetRectTransform()->Size() / size;
  _design->SetLocalScale(std::min(ratio.x, ratio.y));
}

}  // namespace Game
