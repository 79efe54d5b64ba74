/*
 * Numbers a slider's scale, holds off outside updates of a seek bar during a drag, and writes a
 * slider's value into a text.
 */
#include "game/ui/widgets/sliders.h"

#include "engine/scene/game_object.h"

namespace Game {

REGISTER(ScaleSlider, _slider, _scaleElement, _markCannotElement);
REGISTER(SeekBar);
REGISTER(SliderLabel, _slider, _label, _format);

void ScaleSlider::Initialize(int max, int min) {
  for (int number = 0; number <= max; ++number) {
    // The share is the place along the track: 3 of 5 stands at 0.6. A max of 0 would divide zero
    // by zero, hence the floor of 1.
    const float share = static_cast<float>(number) / static_cast<float>(std::max(max, 1));
    const auto place = [share](RectTransform* rect) {
      SpanTrack(*rect, TrackDirection::LeftToRight, share, share);
      rect->SetActive(true);
    };
    const auto label = number == 0 ? _scaleElement : InstantiateBeside(_scaleElement);
    label->SetText(std::to_string(number));
    place(label->GetRectTransform());
    // A number that cannot be chosen shows the mark in its place.
    if (number < min) {
      place(InstantiateBeside(_markCannotElement).Get());
      label->SetActive(false);
    }
  }

  _slider->SetMaxValue(static_cast<float>(max));
  _slider->OnValueChanged().Subscribe(this, [this, lowest = static_cast<float>(min)](float value) {
    // Without notify, since a notifying set would enter this callback again.
    if (value < lowest) _slider->SetValueWithoutNotify(lowest);
  });
}

void SeekBar::SetValue(float value) {
  if (!_isHold) Base::SetValue(value);
}

void SeekBar::OnDisable() {
  Base::OnDisable();
  // A drag cut short by disabling may bring no end event, and a hold left on would keep SetValue
  // blocked.
  _isHold = false;
}

void SliderLabel::Start() {
  _slider->OnValueChanged().Subscribe(this, [this] { _label->SetText(Format(_format, _slider->Value())); });
}

}  // namespace Game
