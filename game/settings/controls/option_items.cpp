/*
 * Connects three kinds of settings rows to their widgets. The spinner and loop rows hold a value
 * that their owner sets up with Initialize and reads back, while the volume row writes straight
 * into a save record and the audio engine. In the volume row everything goes through the slider:
 * loading and reset only move it, and its change event does the rest.
 */
#include "game/settings/controls/option_items.h"

#include "engine/audio/audio.h"
#include "engine/ui/slider.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/app/sound/sound_player.h"
#include "pumice/sound/cri_utility.h"
#include "pumice/ui/spinner.h"

namespace Game {

REGISTER(OptionSpinnerItem, _isPercentage, _spinner, _resetButton);
REGISTER(OptionLoopSpinnerItem, _label, _decrementButton, _incrementButton);
REGISTER(OptionVolumeItem, _index, _slider, _text, _resetButton, _cueSheetName, _cueName, _isDJSimulator);

void OptionSpinnerItem::Initialize(float resetValue) {
  _spinner->OnButtonClick().Subscribe(this, [] { SoundPlayer::Play(OutgameSE::OK); });
  _resetButton->OnClick().Subscribe(this, [this, resetValue] { SetValue(resetValue); });
}

// Dividing gives back exactly the value that was set, so an untouched row never counts as a change.
float OptionSpinnerItem::Value() const { return _isPercentage ? _spinner->Value() / 100 : _spinner->Value(); }

// A percentage row shows a setting of 0.5 as 50, and Value() turns 50 back into 0.5.
void OptionSpinnerItem::SetValue(float value) { _spinner->SetValue(_isPercentage ? value * 100 : value); }

void OptionLoopSpinnerItem::Initialize(int value, int maxValue) {
  _maxValue = maxValue;
  // A step back is a step forward by maxValue - 1, which keeps the sum from going negative: with 5
  // choices, 0 goes to (0 + 4) % 5 = 4.
  for (const auto& [button, step] : {std::pair(_decrementButton, maxValue - 1), std::pair(_incrementButton, 1)}) {
    button->SetInteractable(maxValue > 0);
    AddSE(button->OnClick()).Subscribe(this, [this, step] { SetValue((Value() + step) % _maxValue); });
  }
  SetValue(value);
  // The property hands over its present value on subscription, so this also draws the first label.
  _property.Subscribe(this, [this](int chosen) { ShowLabel(chosen); });
}

// The upper bound is applied last, so with no choices any value ends as -1, which the label shows
// as a dash.
void OptionLoopSpinnerItem::SetValue(int value) { _property.SetValue(std::min(std::max(value, 0), _maxValue - 1)); }

void OptionLoopSpinnerItem::ShowLabel(int value) {
  if (value < 0) return _label->SetText("-");
  _label->SetText(_names.Any() ? _names[value] : std::to_string(value + 1));
}

void OptionVolumeItem::Start() {
  UpdateData();
  _slider->OnValueChanged().Subscribe(this, [this](float volume) { ChangeVolume(volume); });
  _slider->OnRelease().Subscribe(this, [this] { PlaySample(); });
  if (_resetButton)
    AddSE(_resetButton->OnClick()).Subscribe(this, [this] { _slider->SetValue(Option::DefaultVolume); });
}

void OptionVolumeItem::UpdateData() { _slider->SetValue(Volume()); }

float& OptionVolumeItem::Volume() const {
  return (_isDJSimulator ? DJSimulatorSaveData::Current()->Volumes : Option::Current()->Volumes)[_index];
}

void OptionVolumeItem::ChangeVolume(float volume) {
  Volume() = volume;
  // The cast drops the fraction: 0.756 is shown as 75.
  if (_text) SetInt(_text, static_cast<int>(volume * 100));
  Audio::SetCategoryVolume(_index, volume);
}

void OptionVolumeItem::PlaySample() {
  // Stopping first keeps a quick second release from playing over the sample before it.
  _soundPlayer.Stop();
  if (_cueSheetName.empty()) return;
  _soundPlayer.SetCue(CriUtility::GetOrAddAcb(_cueSheetName), _cueName);
  _soundPlayer.Start();
}

}  // namespace Game
