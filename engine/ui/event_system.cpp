/*
 * Turns the frame's touches into press, hover, drag and click calls, and sends the wheel to what
 * lies under the pointer. A Pointer stays in a map under its finger's id until the touch lifts,
 * and carries one PointerEvent whose target Hover keeps current. Receivers are found by walking up
 * from the object that was hit: a press goes to the nearest press handler, a drag to the nearest
 * handler that wants it. When a drag starts on another object, the press is taken away, so the
 * release no longer clicks.
 */
#include "engine/ui/event_system.h"

#include <map>

#include "engine/async/frame_loop.h"
#include "engine/core/failures.h"
#include "engine/input/input.h"
#include "engine/reactive/subject.h"
#include "engine/render/graphic.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

/// As a share of the screen's shorter side: 16 units of the canvas.
constexpr float DragThresholdShare = 16.0f / 1080;

template <class Handler>
Array<Ref<Handler>> HandlersOf(const GameObject* object) {
  // A fresh array, so a handler that adds or removes components does not disturb the loop in Send.
  // A null object gives an empty one, which lets callers send to _pressed or _dragged without a
  // check.
  Array<Ref<Handler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    if (const auto handler = component.As<Handler>(); handler && component->IsActiveAndEnabled()) handlers.Add(handler);
  }
  return handlers;
}

template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (const auto& handler : HandlersOf<Handler>(object.Get())) {
    Failures::Contain([&] { (handler.Get()->*method)(event); });
  }
}

/// The objects with such a handler, from `object` upwards.
template <class Handler>
Array<Ref<GameObject>> ChainOf(const Ref<GameObject>& object) {
  Array<Ref<GameObject>> chain;
  for (GameObject* link = object.Get(); link; link = link->ParentOrNull()) {
    if (HandlersOf<Handler>(link).Any()) chain.Add(link);
  }
  return chain;
}

template <class Handler>
Ref<GameObject> FirstWilling(const Array<Ref<GameObject>>& chain, bool (Handler::*wants)(const PointerEvent&) const,
                             const PointerEvent& event) {
  // The chain runs from the inside out, so the innermost willing object wins; one willing handler
  // on it is enough.
  return chain.FirstOrDefault([&](const Ref<GameObject>& object) {
    return HandlersOf<Handler>(object.Get()).Any([&](const auto& handler) { return (handler.Get()->*wants)(event); });
  });
}

Subject<PointerEvent>& AnyPress() {
  static auto& presses = *new Subject<PointerEvent>;
  return presses;
}

/// One finger from its press to its release.
class Pointer {
 public:
  void Begin(const Touch& touch) {
    _event.PointerId = Input::IsMouse(touch.FingerId) ? PointerEvent::MouseId : touch.FingerId;
    _event.Position = _event.PressPosition = touch.Position;
    // Must come first: it sets the event's target, which the press listeners receive and both
    // chains below start from.
    Hover(EventSystem::ObjectAt(touch.Position));
    AnyPress().OnNext(_event);

    bool isCaught = false;
    _dragCandidates = ChainOf<IDragHandler>(_event.Target);
    for (const auto& candidate : _dragCandidates) {
      // The |= does not short-circuit, so OnTouched reaches all candidates even after one has
      // returned true. A single true leaves _pressed null, and the touch then neither presses nor
      // clicks.
      for (const auto& handler : HandlersOf<IDragHandler>(candidate.Get())) isCaught |= handler->OnTouched(_event);
    }
    if (!isCaught) _pressed = ChainOf<IPressHandler>(_event.Target).FirstOrDefault();
    Send(_pressed, &IPressHandler::OnPointerDown, _event);
  }

  void Move(const Touch& touch) {
    _event.Position = touch.Position;
    _event.Delta = touch.DeltaPosition;
    const bool hasMoved = _event.Delta != Vector2::Zero;
    // A lifted touch is tested again even if it did not move, because the scene may have moved
    // under a still finger and End compares this target.
    if (hasMoved || touch.IsLifted()) Hover(EventSystem::ObjectAt(touch.Position));
    if (!hasMoved) return;
    if (!_event.IsDragging && Distance(_event.Position, _event.PressPosition) >= EventSystem::DragThreshold())
      BeginDrag();
    // Follows OnBeginDrag within the same move, so a drag's first step is not lost. Without a
    // dragged object it reaches nobody.
    Send(_dragged, &IDragHandler::OnDrag, _event);
  }

  void End(bool isCanceled) {
    // Leaving first tells a button that counts its release as a click that there is to be none.
    if (isCanceled) Hover(nullptr);
    // A click needs the release to land on the same press handler as the press. This is settled
    // before OnPointerUp, whose handlers may change the hierarchy. If both sides are null it is
    // true, but there is nobody to send to.
    const bool clicks = _pressed == ChainOf<IPressHandler>(_event.Target).FirstOrDefault();
    Send(_pressed, &IPressHandler::OnPointerUp, _event);
    if (clicks) Send(_pressed, &IPressHandler::OnPointerClick, _event);
    Send(_dragged, &IDragHandler::OnEndDrag, _event);
    Hover(nullptr);
  }

 private:
  void BeginDrag() {
    _dragged = FirstWilling(_dragCandidates, &IDragHandler::WantsDrag, _event);
    // If no candidate wants the drag, the innermost one gets it all the same.
    if (!_dragged) _dragged = _dragCandidates.FirstOrDefault();
    if (!_dragged) return;
    _event.IsDragging = true;
    // An object that handles both press and drag keeps its press, so releasing over it still
    // clicks. Otherwise _pressed is cleared before the old holder hears of the release.
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    Send(_dragged, &IDragHandler::OnBeginDrag, _event);
  }

  void Hover(const Ref<GameObject>& target) {
    _event.Target = target;
    // Only the difference between the chains is told: going from icon, button, panel to label,
    // button, panel sends an exit to the icon and an enter to the label. The event already names
    // the new target when exits are sent.
    const auto former = std::exchange(_hovered, ChainOf<IHoverHandler>(target));
    for (const auto& object : former) {
      if (!_hovered.Contains(object)) Send(object, &IHoverHandler::OnPointerExit, _event);
    }
    for (const auto& object : _hovered) {
      if (!former.Contains(object)) Send(object, &IHoverHandler::OnPointerEnter, _event);
    }
  }

  PointerEvent _event;
  Ref<GameObject> _pressed;
  Ref<GameObject> _dragged;
  Array<Ref<GameObject>> _dragCandidates;
  Array<Ref<GameObject>> _hovered;
};

void SendWheel() {
  const Vector2 position = Input::PointerPosition();
  const PointerEvent event{.PointerId = PointerEvent::MouseId,
                           .Position = position,
                           .PressPosition = position,
                           .ScrollDelta = Input::WheelDelta(),
                           .Target = EventSystem::ObjectAt(position)};
  // Unlike a drag, the wheel has no fallback: if no handler wants it, nothing is sent.
  Send(FirstWilling(ChainOf<IWheelHandler>(event.Target), &IWheelHandler::WantsWheel, event), &IWheelHandler::OnScroll,
       event);
}

const FrameLoop::System pointerSystem(Phase::Input, [] {
  static auto& pointers = *new std::map<int, Pointer>;
  InputFeed::BeginFrame(Time::UnscaledDeltaTime());
  for (const Touch& touch : Input::Touches()) {
    if (touch.Phase == TouchPhase::Began) {
      (pointers[touch.FingerId] = {}).Begin(touch);
      continue;
    }
    pointers[touch.FingerId].Move(touch);
    // Extracting takes the pointer out of the map before End calls any handler, and the node keeps
    // it alive until End returns.
    if (touch.IsLifted()) pointers.extract(touch.FingerId).mapped().End(touch.Phase == TouchPhase::Canceled);
  }
  if (Input::WheelDelta() != Vector2::Zero) SendWheel();
});

}  // namespace

Vector2 PointerEvent::PositionIn(const RectTransform& rect) const {
  return ScreenToLocalPoint(rect, Position).value_or(Vector2::Zero);
}

Vector2 PointerEvent::DeltaIn(const RectTransform& rect) const {
  // Converts both end points rather than the delta itself, so the rectangle's own position cancels
  // out while its scale and rotation count.
  return PositionIn(rect) - ScreenToLocalPoint(rect, Position - Delta).value_or(Vector2::Zero);
}

int PointerEvent::MainAxis() const {
  const Vector2 travel = Position - PressPosition;
  // A tie counts as vertical: a travel of (30, -40) gives 1, and so does (30, 30).
  return std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
}

Ref<GameObject> EventSystem::ObjectAt(Vector2 position) {
  const auto topmost = HitTest(position).FirstOrDefault();
  return topmost ? topmost->GetGameObject() : nullptr;
}

Ref<GameObject> EventSystem::PressTargetAt(Vector2 position) {
  return ChainOf<IPressHandler>(ObjectAt(position)).FirstOrDefault();
}

Observable<PointerEvent> EventSystem::OnAnyPress() { return AnyPress(); }

// On a 1920 by 1080 screen this is 16 pixels, on 2560 by 1440 about 21.
float EventSystem::DragThreshold() { return std::min(Screen::Size().x, Screen::Size().y) * DragThresholdShare; }

}  // namespace Engine
