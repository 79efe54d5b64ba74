#pragma once

#include <functional>

#include "engine/core/map.h"
#include "engine/reactive/observable.h"
#include "game/prelude.h"

namespace Game {

/// Notes where a shared content stood whenever one of its tabs is left.
class ScrollPositionMemory : public RefCounted {
 public:
  ScrollPositionMemory(const Array<Ref<Toggle>>& toggles, const std::function<float()>& contentPosition);

  float GetScrollPosition(int tabIndex) const { return _contentPositions[tabIndex]; }

 private:
  Array<float> _contentPositions;
  Array<Subscription> _recordings;
};

/// Gives each tab over one scrolling view a position of its own.
///
///   _showTab = ScrollToggleExtensions::Bind(toggles, _list);
///   _showTab(presents, tabIndex);
class ScrollToggleExtensions {
 public:
  /// Sets a list to a tab's items, where that tab was left.
  template <class TData, class TKey = int>
  using Setter = std::function<void(Array<TData>, TKey)>;

  template <class TList>
  static Setter<typename TList::Item> Bind(const Array<Ref<Toggle>>& toggles, const Ref<TList>& list) {
    const Weak<TList> target = list;
    const auto memory = New<ScrollPositionMemory>(toggles, [target] { return target->GetContentPosition(); });
    return [target, memory](Array<typename TList::Item> items, int tabIndex) {
      target->SetList(std::move(items), memory->GetScrollPosition(tabIndex));
    };
  }

  /// For tabs that a key stands for. Bind before subscribing to the keys yourself.
  template <class TKey, class TList>
  static Setter<typename TList::Item, TKey> Bind(const Observable<TKey>& keys, const Ref<TList>& list) {
    struct Memory : RefCounted {
      Map<TKey, float> Positions;
    };
    const auto memory = New<Memory>();
    const Weak<TList> target = list;
    keys.Pairwise().Subscribe(list, [target, memory](const std::pair<TKey, TKey>& change) {
      memory->Positions.Set(change.first, target->GetContentPosition());
    });
    return [target, memory](Array<typename TList::Item> items, TKey key) {
      target->SetList(std::move(items), memory->Positions.GetOrAdd(key));
    };
  }

  /// Moves a plain scroll view's content whenever a tab turns on, until the result is disposed.
  [[nodiscard]] static Subscription Bind(const Array<Ref<Toggle>>& toggles, const Ref<ScrollRect>& scrollRect,
                                         bool isVertical = true);
};

}  // namespace Game
