/*
 * Makes an object touchable through its existing graphic, or else adds a `HitArea` for that.
 */
#include "engine/ui/hit_area.h"

namespace Engine {

REGISTER(HitArea);

void HitArea::Ensure(GameObject& object) {
  if (const auto graphic = object.GetComponent<Graphic>()) {
    graphic->SetRaycastTarget(true);
  } else {
    object.AddComponent<HitArea>();
  }
}

}  // namespace Engine
