#pragma once

#include "engine/async/waits.h"
#include "game/ui/list/reusable_list.h"

namespace Game {

/// A notice that slides in from the right, stays a while and leaves, whatever it says. It starts with alpha="0".
class HorizontalSlidingCellBase : public Component {
  COMPONENT(HorizontalSlidingCellBase, Component);

 public:
  /// Ends when the cell has slid out, which it does even when it is cancelled or fails.
  virtual Task<> AnimateAsync(float delay, CancellationToken token = {});

 protected:
  /// For as long as the cell stays in place.
  virtual Task<> WaitStandbyAnimationAsync(CancellationToken token) = 0;

  Ref<RectTransform> _baseRect;
  Ref<CanvasGroup> _canvasGroup;

 private:
  Task<> EnterAndStayAsync(float delay, CancellationToken token);
};

/// A cell of a `HorizontalSlidingView`.
template <class TData>
class HorizontalSlidingCell : public HorizontalSlidingCellBase {
  GENERIC_COMPONENT(HorizontalSlidingCell, (HorizontalSlidingCellBase));

 public:
  virtual void Initialize(const TData& data) = 0;
};

/// Announces items with one sliding cell each, one after another.
template <class TCell, class TData>
class HorizontalSlidingView : public ReusableList<TCell> {
  GENERIC_COMPONENT(HorizontalSlidingView, (ReusableList<TCell>));

 public:
  static constexpr float StaggerSeconds = 0.3f;

  /// Ends when every cell has left.
  virtual Task<> ShowAsync(Array<TData> items, CancellationToken token = {}) {
    this->Clear();
    Array<Task<>> animations;
    for (const TData& item : items) {
      const Ref<HorizontalSlidingCell<TData>> cell = this->GetCell();
      cell->Initialize(item);
      animations.Add(cell->AnimateAsync(StaggerSeconds * static_cast<float>(animations.Count()), token));
    }
    co_await WhenAll(animations);
  }
};

}  // namespace Game
