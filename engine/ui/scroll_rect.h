#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_physics.h"

namespace Engine {

class Scrollbar;

/// `<Scroll>`: moves a content rectangle inside its parent, the viewport, by drag, wheel and scrollbar.
///
/// The content's anchored position is the only state, so code and tweens may write it freely. In the theme's element
/// the content hangs by its top left corner from the viewport's, which is also the viewport's pivot.
class ScrollRect : public Component, public IDragHandler, public IWheelHandler {
  COMPONENT(ScrollRect, Component);

 public:
  Ref<RectTransform> Content() const { return _scrollContent; }
  Ref<RectTransform> Viewport() const;
  Ref<Scrollbar> HorizontalScrollbar() const { return _horizontalBar; }
  Ref<Scrollbar> VerticalScrollbar() const { return _verticalBar; }

  bool Horizontal() const { return _horizontal; }
  bool Vertical() const { return _vertical; }
  void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
  void SetVertical(bool scrolls) { _vertical = scrolls; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  void SetMovement(ScrollMovement movement) { _movement = movement; }

  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
  /// Scrolls the least that shows a rectangle inside the content.
  void ScrollIntoView(const RectTransform& target);
  /// Brings a rectangle inside the content to the viewport's top left corner, or as near as the content's ends allow,
  /// so that what follows it shows too.
  void ScrollToStart(const RectTransform& target);

  /// Of the content, in units a second.
  Vector2 Velocity() const { return -_velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = -velocity; }
  void StopMovement() { _velocity = _wheelTravel = {}; }
  bool IsDragging() const { return _dragPointer.has_value(); }

  /// The normalised position, late in every frame in which the content has moved or changed size, whoever did it.
  Observable<Vector2> OnValueChanged() const { return _moves; }
  Observable<PointerEvent> OnDragged() const { return _drags; }

  bool ReadAttribute(std::string_view name, std::string_view value) override;
  bool OnTouched(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent& event) const override { return CanMove(event.MainAxis()); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsWheel(const PointerEvent& event) const override { return _wheel && (CanMove(0) || CanMove(1)); }
  void OnScroll(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
  bool CanMove(int axis) const;
  /// The content's scaled rectangle in the viewport's space.
  Rect ContentBounds() const;
  /// How far the viewport's lower left corner lies inside the content's: the position that the physics works on.
  Vector2 Offset() const;
  void SetOffset(int axis, float offset);
  /// Moves the viewport over the content by `shift`, stopping at the content's ends.
  void ScrollWithin(Vector2 shift);
  ScrollPhysics Physics(int axis) const;
  void SetNormalized(int axis, float position);
  void Advance(int axis, float deltaTime);
  void ShowBar(int axis, const Ref<Scrollbar>& bar);

  Ref<RectTransform> _scrollContent;
  OptionalRef<Scrollbar> _horizontalBar;
  OptionalRef<Scrollbar> _verticalBar;
  bool _horizontal = false;
  bool _vertical = true;
  ScrollMovement _movement = ScrollMovement::Elastic;
  bool _inertia = true;
  bool _wheel = true;
  bool _scrollbar = true;

  std::optional<int> _dragPointer;
  Vector2 _velocity;
  /// What the finger has moved the offset by in this frame.
  Vector2 _dragTravel;
  /// What the wheel has asked for and not yet got.
  Vector2 _wheelTravel;
  Rect _reportedContent;
  Rect _reportedView;
  Subject<Vector2> _moves;
  Subject<PointerEvent> _drags;
};

/// Sizes the content of the scroll view above it, where that has no size of its own: as its own content along the
/// axes that scroll, and never less than the viewport.
class ScrollViewport : public LayoutGroup {
  COMPONENT(ScrollViewport, LayoutGroup);

 public:
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;
  bool Scrolls() const override { return GetComponentInParent<ScrollRect>()->Vertical(); }
};

}  // namespace Engine
