#pragma once

#include "engine/ui/slider.h"

namespace Engine {

/// Shows and sets where a window lies in something longer. Its handle moves in the handle's parent.
class Scrollbar : public Selectable, public IDragHandler {
  COMPONENT(Scrollbar, Selectable);

 public:
  /// From 0 to 1 along the direction. On a scroll view's upright bar, 0 is the bottom.
  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// Every value that the player or `SetValue` gives it.
  Observable<float> OnChange() const { return _changes; }

  /// The handle's share of the track.
  float Size() const { return _handleSize; }
  void SetSize(float share);
  TrackDirection Direction() const { return _direction; }

  bool OnTouched(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnFieldsChanged() override;
  void OnRectChanged() override { Show(); }

 private:
  const RectTransform& Track() const;
  float HandleShare() const;
  void Show();

  float _value = 0;
  float _handleSize = 0.2f;
  TrackDirection _direction = TrackDirection::BottomToTop;
  Ref<RectTransform> _scrollbarHandle;

  /// How far from the handle's start it was taken, as a share of the track.
  float _grip = 0;
  Subject<float> _changes;
};

}  // namespace Engine
