/*
 * Registers both triggers and has them ensure a hit area when they awake.
 */
#include "engine/ui/event_trigger.h"

#include "engine/ui/hit_area.h"

namespace Engine {

REGISTER(EventTrigger);
REGISTER(DragTrigger);

void EventTrigger::Awake() { HitArea::Ensure(*GetGameObject()); }

void DragTrigger::Awake() { HitArea::Ensure(*GetGameObject()); }

}  // namespace Engine
