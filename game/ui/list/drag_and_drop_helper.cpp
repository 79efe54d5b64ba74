/*
 * Wires drags on a set of items to one shared floating object. A permitted begin shows that
 * object, begin and move events place it under the pointer, and the end looks for the nearest item
 * and hands both indices to `drop`. The floating object's active state is the sole record that a
 * drag is under way, so a refused begin makes the later events do nothing.
 */
#include "game/ui/list/drag_and_drop_helper.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/event_trigger.h"

namespace Game {
namespace {

/// The item under the floating object, or else the dragged one.
int FindTarget(const Array<Weak<Component>>& items, const Transform& floating, int dragged) {
  // Items may have other parents than the floating object, so their positions are brought into its
  // parent's space before measuring.
  const auto distances = items.Select([&](const Weak<Component>& item) {
    const Vector3 position = floating.Parent()->InverseTransformPoint(item->GetTransform()->Position());
    return Distance(position.XY(), floating.LocalPosition().XY());
  });
  const float nearest = distances.Min();
  // Distances of 140, 60 and 90 give index 1; with 140, 100 and 120 the result is `dragged`, as
  // exactly 100 is too far.
  return nearest < DragAndDropHelper::Distance ? distances.IndexOf(nearest) : dragged;
}

Task<> DropAsync(Ref<Transform> floating, std::function<Task<>(int, int)> drop, int dragged, int target) {
  // Hides the object once the drop has ended, by failure too.
  const Disposable hide([floating] { floating->SetActive(false); });
  co_await drop(dragged, target);
}

}  // namespace

void DragAndDropHelper::Connect(const Array<Ref<Component>>& items, const ObjectRef& dragObject,
                                const std::function<bool(int)>& mayBegin, const std::function<Task<>(int, int)>& drop) {
  const auto weakItems = items.Select([](const Ref<Component>& item) { return Weak<Component>(item); });
  const Ref<Transform> floating = dragObject->GetTransform();
  for (int index = 0; index < items.Count(); ++index) {
    const auto trigger = items[index]->GetGameObject()->GetOrAddComponent<DragTrigger>();
    trigger->OnBegin().Subscribe(trigger, [=] {
      if (mayBegin(index)) floating->SetActive(true);
    });
    trigger->OnBegin().Merge(trigger->OnMove()).Subscribe(trigger, [=](const PointerEvent& event) {
      if (!floating->IsActiveSelf()) return;
      floating->SetLocalPosition(ToVector3(event.PositionIn(*floating->Parent()->GetRectTransform())));
    });
    trigger->OnEnd().Subscribe(trigger, [=] {
      if (floating->IsActiveSelf()) DropAsync(floating, drop, index, FindTarget(weakItems, *floating, index)).Forget();
    });
  }
}

}  // namespace Game
