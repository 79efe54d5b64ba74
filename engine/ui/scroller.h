#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_physics.h"

namespace Engine {

class Scrollbar;

/// A position counted in items, which drags, the wheel and a scrollbar move and which comes to rest on a whole item.
/// It moves nothing itself: a `SnapScrollView` lays cells out from its position. Disabling it only stops the dragging.
class Scroller : public Component, public IDragHandler, public IWheelHandler {
  COMPONENT(Scroller, Component);

 public:
  NESTED_ENUM(Direction, int, Vertical, Horizontal);

  /// Item 0 is at 0. A looping position runs on past both ends.
  float Position() const { return _position; }
  /// Stops any motion.
  void SetPosition(float position);
  Observable<float> OnPositionChanged() const { return _positions; }
  /// The item that a snap, scroll or jump is heading for.
  Observable<int> OnSelectionChanged() const { return _selections; }

  /// 0 is x.
  int Axis() const { return _direction == Direction::Vertical; }
  /// How far a finger travels to move by one item.
  float Pitch() const;

  int TotalCount() const { return _totalCount; }
  void SetTotalCount(int count) { _totalCount = count; }
  bool Loops() const { return _loop; }
  void SetLoops(bool loops) { _loop = loops; }
  Ref<Scrollbar> GetScrollbar() const { return _scrollerBar; }
  bool IsMoving() const { return _isDragging || _isGliding; }
  bool IsDragging() const { return _isDragging; }

  /// Takes the shorter way round a loop, and stays within the items otherwise. Without a duration it moves at once.
  void ScrollTo(float position, float seconds, Ease ease = Ease::OutCubic, std::function<void()> onComplete = {});
  /// Throws `OutOfRangeError` for an index that is no item's.
  void JumpTo(int index);
  /// The item at a position: the nearest, wrapped or limited to those there are.
  int IndexAt(float position) const;

  bool WantsDrag(const PointerEvent& event) const override { return _totalCount > 1 && event.MainAxis() == Axis(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsWheel(const PointerEvent& event) const override { return _totalCount > 1; }
  void OnScroll(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  ScrollPhysics Physics() const;
  void MoveTo(float position);
  void Settle(float wanted);
  Task<> GlideAsync(float target, float seconds, Ease ease, std::function<void()> onComplete);
  void StopGliding();

  Direction _direction = Direction::Vertical;
  /// How far a finger travels to move by one item; 0 for the whole length of the scroller.
  float _pitch = 0;
  bool _loop = false;
  bool _snap = true;
  /// A swipe moves by one item at most, as pages do.
  bool _paging = false;
  OptionalRef<Scrollbar> _scrollerBar;

  int _totalCount = 0;
  float _position = 0;
  float _target = 0;
  float _velocity = 0;
  float _dragTravel = 0;
  float _dragStart = 0;
  float _wheelNotches = 0;
  int _dragPointer = 0;
  int _glideNumber = 0;
  bool _isDragging = false;
  bool _isGliding = false;
  Subject<float> _positions;
  Subject<int> _selections;
};

}  // namespace Engine
