#pragma once

#include "engine/audio/audio_player.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Pumice {
class Spinner;
}

namespace Game {

/// `<OptionSpinner>`: a number with step buttons and a reset button.
class OptionSpinnerItem : public Component {
  COMPONENT(OptionSpinnerItem, Component);

 public:
  void Initialize(float resetValue);
  /// In the setting's unit, also where the row shows a percentage.
  float Value() const;
  void SetValue(float value);

 private:
  bool _isPercentage = false;
  Ref<Spinner> _spinner;
  Ref<Button> _resetButton;
};

/// `<OptionLoop>`: one of several choices, counted from 0, which wrap around.
class OptionLoopSpinnerItem : public Component {
  COMPONENT(OptionLoopSpinnerItem, Component);

 public:
  /// The label counts from 1. With no choices the control is disabled.
  void Initialize(int value, int maxValue);
  /// The label is the display name. The enumeration's values run from 0 without gaps.
  template <DescribedEnum E>
  void Initialize(E value) {
    _names = EnumValues<E>().Order().Select([](E choice) -> std::string { return DisplayName(choice); });
    Initialize(ToInt(value), _names.Count());
  }

  /// -1 while there is nothing to choose.
  int Value() const { return _property.Value(); }
  /// Clamps.
  void SetValue(int value);
  /// The value now, then every change.
  Observable<int> OnValueChanged() const { return _property; }

 private:
  void ShowLabel(int value);

  Ref<Text> _label;
  Ref<Button> _decrementButton;
  Ref<Button> _incrementButton;

  int _maxValue = 0;
  Array<std::string> _names;
  ReactiveProperty<int> _property{-1};
};

/// `<OptionVolume>`: the volume of one sound category. It applies at once, and plays a sample when it is let go.
class OptionVolumeItem : public Component {
  COMPONENT(OptionVolumeItem, Component);

 public:
  void UpdateCue(std::string sheetName) { _cueSheetName = std::move(sheetName); }
  /// Shows the record's volume again.
  void UpdateData();

 private:
  void Start() override;
  float& Volume() const;
  void ChangeVolume(float volume);
  void PlaySample();

  /// A `SoundCategory`.
  int _index = 0;
  Ref<Slider> _slider;
  OptionalRef<Text> _text;
  OptionalRef<Button> _resetButton;
  std::string _cueSheetName;
  std::string _cueName;
  bool _isDJSimulator = false;

  AudioPlayer _soundPlayer;
};

}  // namespace Game
