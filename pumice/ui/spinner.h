#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

/// A number between two bounds, with buttons that step it and that jump to either bound. `<Stepper>` is the usual one.
class Spinner : public Component {
  COMPONENT(Spinner, Component);

 public:
  /// The value now, then every change.
  Observable<float> OnValueChanged() const { return _value; }
  float Value() const { return _value.Value(); }
  /// Rounds if so set, then clamps. Where the bounds cross, the upper one wins.
  void SetValue(float value);
  int IntValue() const;
  /// Neither rounds nor clamps.
  void SetIntValue(int value) { _value.SetValue(static_cast<float>(value)); }

  float Min() const { return _min; }
  void SetMin(float min) { SetBound(_min, min); }
  float Max() const { return _max; }
  void SetMax(float max) { SetBound(_max, max); }
  /// The add and subtract buttons take the steps in order.
  const Array<float>& Steps() const { return _steps; }
  void SetSteps(Array<float> steps) { _steps = std::move(steps); }
  void SetFormat(std::string format);

  /// Every press of one of its buttons.
  Observable<> OnButtonClick() const;

 private:
  void Awake() override;
  void SetBound(float& bound, float value);
  void Render();

  ReactiveProperty<float> _value;
  float _min = 0;
  float _max = 0;
  OptionalRef<Button> _minButton;
  OptionalRef<Button> _maxButton;
  Array<Ref<Button>> _addButtons;
  Array<Ref<Button>> _subButtons;
  Array<float> _steps;
  std::string _format = "{0}";
  bool _addSign = false;
  Ref<Text> _valueText;
  bool _isRoundedValue = false;
  int _roundDigits = 0;
};

}  // namespace Pumice
