#pragma once

#include "engine/animation/tween.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace Game {

/// Zooms a scroll view's content by pinch and wheel, about the point under the fingers, and keeps it covering the view.
/// The scale glides after a target, which is all that gestures and a timed `ZoomTo` set.
class ZoomDetector : public Component, public IWheelHandler {
  COMPONENT(ZoomDetector, Component);

 public:
  /// When a pinch starts, and on every turn of the wheel.
  Observable<> OnStartZoom() const { return _onStartZoom; }
  /// The player's next gesture stops it. With a negative duration the content takes the zoom at once.
  void ZoomTo(float rate, float seconds, float delay = 0);
  void CancelZoomTo() { _zoomTo.Kill(); }
  /// To the smallest scale at which the content covers the view.
  void ResetZoom();
  void SetZoomEnabled(bool isEnabled) { _isEnabled = isEnabled; }

 private:
  void Start() override;
  void Update() override;
  void OnRectChanged() override;
  void OnScroll(const PointerEvent& event) override;

  void FollowPinch();
  void SetPinching(bool isPinching);
  void SetTarget(float zoom);
  void MovePivotTo(Vector2 screenPoint);
  void KeepCovering();
  float MinZoom() const;

  Ref<RectTransform> _zoomContent;
  Ref<ScrollRect> _scrollRect;
  float _maxZoom = 1.5f;
  /// The share of the way to the target that the scale goes in a second.
  float _zoomLerpSpeed = 2;

  float _currentZoom = 0;
  bool _isPinching = false;
  bool _isEnabled = true;
  Tween _zoomTo;
  Subject<> _onStartZoom;
};

}  // namespace Game
