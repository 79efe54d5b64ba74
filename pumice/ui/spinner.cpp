/*
 * Funnels button presses through SetValue, which rounds and clamps, and redraws from the value's
 * subscription. Bounds and format are not part of that value, so their setters call Render
 * themselves.
 */
#include "pumice/ui/spinner.h"

#include "engine/core/numbers.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Pumice {

REGISTER(Spinner, _min, _max, _minButton, _maxButton, _addButtons, _subButtons, _steps, _format, _addSign, _valueText,
         _isRoundedValue, _roundDigits);

void Spinner::Awake() {
  if (_minButton) _minButton->OnClick().Subscribe(this, [this] { SetValue(_min); });
  if (_maxButton) _maxButton->OnClick().Subscribe(this, [this] { SetValue(_max); });
  _value.Subscribe(this, [this] { Render(); });

  for (const float sign : {1.0f, -1.0f}) {
    for (int index = 0; const auto& button : sign > 0 ? _addButtons : _subButtons) {
      if (!_steps.HasIndex(index)) return;
      // The step is looked up at the press, not here, so steps replaced later by SetSteps take
      // effect. `index++` in the capture also moves the loop on to the next button.
      button->OnClick().Subscribe(this, [this, sign, index = index++] { SetValue(Value() + sign * _steps[index]); });
    }
  }
}

void Spinner::SetValue(float value) {
  // Rounding comes before clamping, so that it cannot push the value past a bound: with no digits
  // and a maximum of 2.5, 2.7 becomes 3 and then 2.5.
  if (_isRoundedValue) value = static_cast<float>(RoundHalfEven(value, _roundDigits));
  _value.SetValue(std::min(std::max(value, _min), _max));
}

int Spinner::IntValue() const { return RoundToInt(Value()); }

void Spinner::SetBound(float& bound, float value) {
  if (std::exchange(bound, value) == value) return;
  if (Value() < _min || Value() > _max) SetValue(Value());
  // Needed even when the value stays as it is, since a moved bound can enable or disable buttons.
  Render();
}

void Spinner::SetFormat(std::string format) {
  _format = std::move(format);
  Render();
}

Observable<> Spinner::OnButtonClick() const {
  Observable<> clicks;
  for (const auto& button : GetComponentsInChildren<Button>(true)) clicks = clicks.Merge(button->OnClick());
  return clicks;
}

void Spinner::Render() {
  for (const auto& button : _addButtons.Concat({_maxButton})) {
    if (button) button->SetInteractable(Value() < _max);
  }
  for (const auto& button : _subButtons.Concat({_minButton})) {
    if (button) button->SetInteractable(Value() > _min);
  }
  _valueText->SetText((_addSign && Value() > 0 ? "+" : "") + Format(_format, Value()));
}

}  // namespace Pumice
