/*
 * Keeps one scroll offset per tab for a content that the tabs share. A toggle turning off records
 * the offset under its index, and `Bind` adds the other half, which restores the stored offset
 * when a toggle turns on. The tab being left has to report before the new one does, or the offset
 * noted for it would be the new tab's.
 */
#include "game/ui/list/scroll_position_memory.h"

#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace Game {

ScrollPositionMemory::ScrollPositionMemory(const Array<Ref<Toggle>>& toggles,
                                           const std::function<float()>& contentPosition)
    : _contentPositions(Array<float>::OfSize(toggles.Count())) {
  for (int index = 0; index < toggles.Count(); ++index) {
    _recordings.Add(toggles[index]->OnValueChanged().Subscribe([this, index, contentPosition](bool isOn) {
      if (!isOn) _contentPositions[index] = contentPosition();
    }));
  }
}

Subscription ScrollToggleExtensions::Bind(const Array<Ref<Toggle>>& toggles, const Ref<ScrollRect>& scrollRect,
                                          bool isVertical) {
  const int axis = isVertical ? 1 : 0;
  const Weak<ScrollRect> scroll = scrollRect;
  const auto memory =
      New<ScrollPositionMemory>(toggles, [scroll, axis] { return scroll->Content()->AnchoredPosition()[axis]; });

  Observable<int> selections;
  for (int index = 0; index < toggles.Count(); ++index) {
    const auto turnsOn = toggles[index]->OnValueChanged().Where([](bool isOn) { return isOn; });
    selections = selections.Merge(turnsOn.Select([index] { return index; }));
  }
  // The handler holds `memory`, which keeps the recordings going for as long as this subscription
  // does.
  return selections.Subscribe([scroll, axis, memory](int index) {
    Vector2 position = scroll->Content()->AnchoredPosition();
    position[axis] = memory->GetScrollPosition(index);
    scroll->Content()->SetAnchoredPosition(position);
    // Otherwise a fling begun on the previous tab would carry the restored position away.
    scroll->StopMovement();
  });
}

}  // namespace Game
