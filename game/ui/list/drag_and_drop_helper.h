#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Lets the player drag one item of a set onto another, with a floating object in its stead.
class DragAndDropHelper {
 public:
  /// In canvas units. A drop that is no nearer than this to any item has the dragged item for its target.
  static constexpr float Distance = 100;

  /// `mayBegin(item)` says whether an item can be dragged; `drop(item, target)` returns a task.
  template <class T, class MayBegin, class Drop>
  static void Configure(const Array<Ref<T>>& items, const ObjectRef& dragObject, MayBegin mayBegin, Drop drop) {
    const auto weakItems = items.Select([](const Ref<T>& item) { return Weak<T>(item); });
    Connect(
        items, dragObject, [=](int index) { return mayBegin(weakItems[index].Lock()); },
        [=](int index, int target) { return drop(weakItems[index].Lock(), weakItems[target].Lock()); });
  }

 private:
  static void Connect(const Array<Ref<Component>>& items, const ObjectRef& dragObject,
                      const std::function<bool(int)>& mayBegin, const std::function<Task<>(int, int)>& drop);
};

}  // namespace Game
