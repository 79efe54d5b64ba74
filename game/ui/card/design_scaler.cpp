#include "game/ui/card/design_scaler.h"

#include "engine/scene/rect_transform.h"

namespace Game {

REGISTER(DesignScaler, _design);

void DesignScaler::OnRectChanged() {
  const Vector2 ratio = GetRectTransform()->Size() / _design->Size();
  _design->SetLocalScale(std::min(ratio.x, ratio.y));
}

}  // namespace Game
