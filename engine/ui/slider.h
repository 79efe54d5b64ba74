#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// The way in which a value grows along a track.
ENUM(TrackDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

constexpr int AxisOf(TrackDirection direction) { return direction >= TrackDirection::BottomToTop; }
/// Anchors a rectangle to the stretch of its parent between two shares of the track.
void SpanTrack(RectTransform& rect, TrackDirection direction, float from, float to);
/// How far along a track a pointer is; below 0 or above 1 when it is past an end.
float ShareOfTrack(const RectTransform& track, TrackDirection direction, const PointerEvent& event);

/// Picks a number by a handle on a track. The track is the handle's parent, or else the fill's.
class Slider : public Selectable, public IDragHandler {
  COMPONENT(Slider, Selectable);

 public:
  float Value() const { return _value; }
  virtual void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
  void SetNormalizedValue(float share) { SetValue(Lerp(_minValue, _maxValue, share)); }
  /// The value now, then every change.
  Observable<float> OnValueChanged() const { return _values; }
  /// Later changes only.
  Observable<float> OnChange() const { return _values.Changes(); }
  /// The value at which the player has let go.
  Observable<float> OnRelease() const { return _releases; }

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetMinValue(float min) { SetRange(min, _maxValue); }
  void SetMaxValue(float max) { SetRange(_minValue, max); }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool wholeNumbers);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnFieldsChanged() override;

 private:
  void Set(float value, bool notify);
  void Follow(const PointerEvent& event);
  const RectTransform& Track() const;

  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  TrackDirection _direction = TrackDirection::LeftToRight;
  OptionalRef<RectTransform> _sliderFill;
  OptionalRef<RectTransform> _sliderHandle;

  /// How far from the handle's middle it was taken, as a share of the track.
  float _grip = 0;
  bool _isSliding = false;
  ReactiveProperty<float> _values;
  Subject<float> _releases;
};

/// `<Gauge>`: shows a share from 0 to 1 as a filled stretch of a track.
class ProgressBar : public Component {
  COMPONENT(ProgressBar, Component);

 public:
  float Value() const { return _value; }
  void SetValue(float share);
  /// Fills or drains to a share, eased out. Ends early when the value is set again.
  Task<> FillToAsync(float share, float seconds = 0.3f);

 protected:
  void OnFieldsChanged() override { Show(_value); }

 private:
  void Show(float share);

  float _value = 0;
  TrackDirection _direction = TrackDirection::LeftToRight;
  Ref<RectTransform> _progressFill;
  int _changes = 0;
};

}  // namespace Engine
