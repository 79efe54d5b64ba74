#pragma once

#include "engine/ui/slider.h"
#include "game/prelude.h"

namespace Game {

/// `<ScaleSlider>`: a slider of whole numbers from 0 over a numbered scale, which stays at or above a minimum; the
/// numbers below it are marked as not to be chosen.
class ScaleSlider : public Component {
  COMPONENT(ScaleSlider, Component);

 public:
  /// Once, and before listening to the slider.
  void Initialize(int max, int min = 0);
  const Ref<Slider>& GetSlider() const { return _slider; }

 private:
  Ref<Slider> _slider;
  Ref<Text> _scaleElement;
  Ref<RectTransform> _markCannotElement;
};

/// `<SeekBar>`: a slider that follows `SetValue` except while the player drags it. `OnRelease` tells where to seek to.
class SeekBar : public Slider {
  COMPONENT(SeekBar, Slider);

 public:
  void SetValue(float value) override;
  void OnBeginDrag(const PointerEvent& event) override { _isHold = true; }
  void OnEndDrag(const PointerEvent& event) override { _isHold = false; }

 private:
  void OnDisable() override;

  bool _isHold = false;
};

/// Shows a slider's value in a text, by a `format`.
class SliderLabel : public Component {
  COMPONENT(SliderLabel, Component);

  void Start() override;

  Ref<Slider> _slider;
  Ref<Text> _label;
  std::string _format = "{0}";
};

}  // namespace Game
