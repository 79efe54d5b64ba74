/*
 * Republishes an object's pointer callbacks as streams to subscribe to. The event system finds the
 * components through the handler interfaces they implement; the overrides push the event on
 * unchanged, and the getters hand the subjects out as observables.
 */
#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// An object's presses as streams, beside whatever else on the object handles them.
class EventTrigger : public Component, public IPressHandler, public IHoverHandler {
  COMPONENT(EventTrigger, Component);

 public:
  Observable<PointerEvent> OnDown() const { return _down; }
  // Also fires when a drag that starts on another object takes the press away, not only at the
  // release.
  Observable<PointerEvent> OnUp() const { return _up; }
  // Follows OnUp, and stays silent if the touch was cancelled or released over another press
  // handler.
  Observable<PointerEvent> OnClick() const { return _click; }
  Observable<PointerEvent> OnEnter() const { return _enter; }
  // Also fires when the touch ends, since a lifted pointer hovers over nothing.
  Observable<PointerEvent> OnExit() const { return _exit; }

 private:
  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override { _down.OnNext(event); }
  void OnPointerUp(const PointerEvent& event) override { _up.OnNext(event); }
  void OnPointerClick(const PointerEvent& event) override { _click.OnNext(event); }
  void OnPointerEnter(const PointerEvent& event) override { _enter.OnNext(event); }
  void OnPointerExit(const PointerEvent& event) override { _exit.OnNext(event); }

  Subject<PointerEvent> _down, _up, _click, _enter, _exit;
};

/// An object's drags as streams. It takes drags in every direction from the views around it.
class DragTrigger : public Component, public IDragHandler {
  COMPONENT(DragTrigger, Component);

 public:
  Observable<PointerEvent> OnBegin() const { return _begin; }
  // The first event comes right after OnBegin, in the same frame.
  Observable<PointerEvent> OnMove() const { return _move; }
  Observable<PointerEvent> OnEnd() const { return _end; }

 private:
  void Awake() override;
  void OnBeginDrag(const PointerEvent& event) override { _begin.OnNext(event); }
  void OnDrag(const PointerEvent& event) override { _move.OnNext(event); }
  void OnEndDrag(const PointerEvent& event) override { _end.OnNext(event); }

  Subject<PointerEvent> _begin, _move, _end;
};

}  // namespace Engine
