/*
 * Turns touches on buttons and discs into sound effects, scratch signals and character motions. A
 * held effect button lends the sound manager a pointer to its own configuration, and on release
 * that pointer shows whether the effect is still its own. The panel deals configurations to the
 * buttons by the saved order; a swap edits that order and redraws from it. Characters take turns
 * through a queue, which a held effect leaves one character short until it ends.
 */
#include "game/dj_simulator/dj_simulator_controls.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/input/key_fingers.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "game/app/display/screen_utility.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/dj_simulator/dj_simulator_sound_manager.h"
#include "game/live/stage/club_character.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/dj_simulator_texts.h"
#include "game/ui/list/swapper.h"

namespace Game {

REGISTER(DJButton, _soundManager, _buttonManager, _characterManager, _slider, _sliderHandle, _text, _baseImage,
         _sprites);
REGISTER(DJSimulatorButtonManager, _buttons, _buttonConfigs, _swapper, _unusedContainers, _emptyMessages);
REGISTER(DJSimulatorDisc, _button, _platter, _jacket, _emptyTexture, _text);
REGISTER(DJSimulatorCharacterManager, _soundManager);

namespace {

constexpr Color PressedColor{0.5f, 0.5f, 0.5f, 1};
constexpr float PressFadeSeconds = 0.1f;
// A full turn takes 3.6 seconds at this speed.
constexpr float DiscDegreesPerSecond = -100;
/// A turn sharper than this between two movements of a drag is a scratch.
constexpr float ScratchDegrees = 60;
/// A key holding a slider button slides it up this fast.
constexpr float KeySlideInchesPerSecond = 1.2f;

}  // namespace

// The effect buttons.

DJButtonType DJButtonConfig::Type() const {
  // A sound name decides first, so a configuration that has one is an SE even when it is marked
  // fixed.
  if (!SEName.empty()) return DJButtonType::SE;
  return _isFixed ? DJButtonType::FixedEffect : DJButtonType::FlexibleEffect;
}

float FlexibleParameterAt(float localY, float sliderHeight) {
  // On a slider 120 high, 30 gives 0.25, 150 is held to 1 and -10 to 0. A slider without height
  // gives 0 instead of a division by zero.
  return sliderHeight > 0 ? Clamp01(localY / sliderHeight) : 0;
}

void DJButton::Awake() { HitArea::Ensure(*GetGameObject()); }

void DJButton::SetData(const DJButtonConfig& config) {
  // The copy is overwritten in place, so its address, which the sound manager may hold as
  // EffectData, stays the same.
  _config = config;
  _text->SetText(config.Name);
  const int type = ToInt(config.Type());
  // A type beyond the sprite list leaves the present image as it is.
  if (type < _sprites.Count()) _baseImage->SetSprite(_sprites[type]);
}

bool DJButton::IsSwapMode() const {
  const auto manager = _buttonManager.Lock();
  return manager && manager->IsSwapMode();
}

void DJButton::OnPointerDown(const PointerEvent& event) {
  // A second finger on a held button changes nothing.
  if (_pointerId) return;
  // The finger is noted before the swap check, so that a press in swap mode can still be matched
  // on release and select the button. Such a press leaves _isHeld false.
  _pointerId = event.PointerId;
  if (IsSwapMode()) return;
  _isHeld = true;
  Tween::Tint(_baseImage, PressedColor, PressFadeSeconds);
  const auto sound = _soundManager.Lock();
  const auto characters = _characterManager.Lock();
  if (_config.Type() == DJButtonType::SE) {
    // A one-shot sound leaves EffectData alone, so tapping it does not end an effect held on
    // another button.
    if (sound) sound->PlaySE(_config.SEName, _config.SECategory);
    if (characters) characters->PlayTap();
    return;
  }
  // The latest press takes over the effect. The manager receives a pointer, not a copy, so the
  // parameter that Follow writes afterwards is seen through it.
  if (sound) sound->EffectData = &_config;
  Follow(event);
  if (characters) characters->PlayLong();
  if (_config.Type() == DJButtonType::FlexibleEffect) {
    if (const auto slider = _slider.Lock()) {
      // The slider moves under the flexible button pressed last, and Release reads its owner from
      // this parent.
      slider->SetParent(GetGameObject(), false);
      slider->SetAnchoredPosition(Vector2::Zero);
      slider->GetGameObject()->SetActive(true);
    }
  }
}

void DJButton::OnDrag(const PointerEvent& event) {
  if (_pointerId != event.PointerId) return;
  Follow(event);
}

void DJButton::Follow(const PointerEvent& event) {
  if (IsSwapMode() || _config.Type() != DJButtonType::FlexibleEffect) return;
  const auto slider = _slider.Lock();
  if (!slider) return;
  // The local height counts from the pivot. With the rectangle's bottom at -50, a finger at 10 is
  // 60 above the edge, which on a slider 120 high gives 0.5.
  const Vector2 local = event.PositionIn(*GetRectTransform());
  // The button's origin is its bottom edge.
  const float fromBottom = local.y - GetRectTransform()->GetRect().y;
  _config._effectParameter = FlexibleParameterAt(fromBottom, slider->Size().y);
  if (const auto handle = _sliderHandle.Lock()) {
    handle->SetAnchors({0.5f, _config._effectParameter}, {0.5f, _config._effectParameter});
  }
}

void DJButton::OnPointerUp(const PointerEvent& event) {
  if (_pointerId != event.PointerId) return;
  _pointerId.reset();
  // Only a press that began in swap mode can select. One that began as a normal press ends its
  // effect here, even if swap mode has come on since.
  const bool wasHeld = std::exchange(_isHeld, false);
  Release();
  if (!wasHeld && IsSwapMode()) _onSelect.OnNext();
}

void DJButton::OnDisable() {
  _pointerId.reset();
  // A button disabled under a finger ends its effect here without waiting for the release, and
  // selects nothing.
  if (std::exchange(_isHeld, false)) Release();
}

void DJButton::Release() {
  Tween::Tint(_baseImage, Color::White, PressFadeSeconds);
  // The slider goes with its button's finger, even when another button's effect has taken over the sound meanwhile.
  if (const auto slider = _slider.Lock()) {
    if (slider->GetGameObject()->Parent() == GetGameObject()) slider->GetGameObject()->SetActive(false);
  }
  const auto sound = _soundManager.Lock();
  // If A is held and B is then pressed, EffectData points to B, so letting go of A stops neither
  // B's effect nor the character's long motion.
  if (!sound || sound->EffectData != &_config) return;
  sound->EffectData = nullptr;
  if (const auto characters = _characterManager.Lock()) characters->StopLong();
}

// The panel.

Array<int> DJSimulatorButtonManager::CompleteOrder(Array<int> saved, int configCount) {
  // A configuration that has left the layout, or one named twice, would show one button twice.
  Array<int> order;
  // With four configurations, a saved {2, 0, 2, 7} keeps {2, 0}, and the loop below completes it
  // to {2, 0, 1, 3}. The result names every configuration once, which lets UpdateViews use its
  // entries as indices unchecked.
  for (const int index : saved) {
    if (index >= 0 && index < configCount && !order.Contains(index)) order.Add(index);
  }
  for (int index = 0; index < configCount; ++index) {
    if (!order.Contains(index)) order.Add(index);
  }
  return order;
}

bool DJSimulatorButtonManager::IsSwapMode() const { return _swapper->IsActive(); }

void DJSimulatorButtonManager::Awake() {
  const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
  const Array<int> order = CompleteOrder(record->ButtonIndices, _buttonConfigs.Count());
  // The completed order must be in the record before UpdateViews runs, since that reads the record
  // and not this local copy.
  if (order != record->ButtonIndices) {
    record->ButtonIndices = order;
    // The buttons' places go behind the frame, so that a disk that refuses them never stops the run: lost, they are
    // only placed again.
    record->SaveSoon();
  }
  // Counted before the copies are added: positions below this number stay on the panel, and later
  // ones go to the trays of unused buttons.
  _placedCount = _buttons.Count();
  if (_buttons.IsEmpty()) return;
  while (_buttons.Count() < _buttonConfigs.Count()) _buttons.Add(InstantiateBeside(_buttons.First()));
  UpdateViews();
  for (int position = 0; position < _buttons.Count(); ++position) {
    const Ref<DJButton> button = _buttons[position];
    // A button keeps its position for good, as a swap exchanges configurations and not buttons.
    // The captured position therefore remains a valid index into the saved order.
    AddSE(button->OnSelect()).Subscribe(this, [this, position, button] {
      return _swapper->SelectSwapTargetAsync(position, button->GetRectTransform(),
                                             [this](int first, int second) { return SwapAsync(first, second); });
    });
  }
  _swapper->Initialize();
}

void DJSimulatorButtonManager::OnEnable() {
  std::vector<KeyFinger> table;
  // Keys go to the panel's own buttons, not to those in the trays, and stop at whichever runs out
  // first, buttons or keys.
  for (int position = 0; position < std::min<int>(_placedCount, std::ssize(ButtonKeys)); ++position) {
    table.push_back({.Key = ButtonKeys[position],
                     .Position = [button = Weak<DJButton>(_buttons[position])] {
                       // The place is worked out when asked for, so it follows a button that has
                       // moved. The weak handle gives the zero point once the button is gone.
                       const auto alive = button.Lock();
                       return alive ? ScreenRectOf(*alive->GetRectTransform()).Center() : Vector2{};
                     },
                     .Velocity = Vector2::Up * (KeySlideInchesPerSecond * ScreenUtility::DPI())});
  }
  _keyTable = Input::SetKeyFingers(std::move(table));
}

void DJSimulatorButtonManager::OnDisable() { Input::ClearKeyFingers(_keyTable); }

Task<> DJSimulatorButtonManager::SwapAsync(int first, int second) {
  const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
  auto& order = record->ButtonIndices;
  if (first < 0 || second < 0 || first >= order.Count() || second >= order.Count()) co_return;
  // This edits the record itself through the reference: swapping positions 0 and 3 of {2, 0, 1, 3}
  // leaves {3, 0, 1, 2}.
  std::swap(order[first], order[second]);
  record->SaveSoon();
  UpdateViews();
}

void DJSimulatorButtonManager::UpdateViews() {
  const Array<int>& order = DJSimulatorSaveData::Current()->ButtonIndices;
  const int paired = std::min(_buttons.Count(), order.Count());
  for (int position = 0; position < paired; ++position) {
    const Ref<DJButton> button = _buttons[position];
    button->SetData(_buttonConfigs[order[position]]);
    // Buttons past the panel are sorted into the tray of their present type. When a swap brings
    // one a configuration of another type, it changes trays here.
    if (position < _placedCount) continue;
    const int type = ToInt(button->Config().Type());
    if (type < _unusedContainers.Count()) button->GetTransform()->SetParent(_unusedContainers[type], false);
  }
  // The trays are counted after the moves above, so one that has just lost its last button shows
  // its message. A type without a tray counts as empty.
  for (int type = 0; type < _emptyMessages.Count(); ++type) {
    // The message itself lies beside the tray's buttons, not among them.
    const bool isEmpty = type >= _unusedContainers.Count() || _unusedContainers[type]->ChildCount() == 0;
    _emptyMessages[type]->SetActive(isEmpty);
  }
}

// The discs.

bool DJSimulatorDisc::IsScratch(std::optional<Vector2> previous, Vector2 current) {
  // The first movement has nothing to be compared with and counts as a scratch.
  if (!previous) return true;
  const float lengths = previous->Magnitude() * current.Magnitude();
  // A movement of no length has no direction, and dividing by it would spoil the cosine.
  if (lengths < 1e-15f) return false;
  // Rounding can carry the quotient just past 1, where acos gives no number. A move of (10, 0)
  // followed by (0, 10) turns 90 degrees and scratches; followed by (10, 10) it turns 45 and does
  // not.
  const float cosine = Clamp(Dot(*previous, current) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * 57.29578f > ScratchDegrees;
}

void DJSimulatorDisc::Awake() {
  HitArea::Ensure(*GetGameObject());
  SetJacket(nullptr);
}

Observable<> DJSimulatorDisc::OnClick() const { return _button->OnClick(); }

void DJSimulatorDisc::Update() {
  // Set before the early return, so the button is also hidden while the disc plays.
  _button->SetActive(!IsPlaying && ShowButton);
  if (!IsPlaying) return;
  const Vector3 angles = _platter->LocalEulerAngles();
  _platter->SetLocalEulerAngles({angles.x, angles.y, angles.z + DiscDegreesPerSecond * Engine::Time::DeltaTime()});
}

void DJSimulatorDisc::OnDrag(const PointerEvent& event) {
  const bool scratches = IsScratch(_prevDelta, event.Delta);
  // Each movement is measured against the one just before it, not against the start of the drag.
  _prevDelta = event.Delta;
  if (scratches) _onScratch.OnNext();
}

void DJSimulatorDisc::SetJacket(Ref<Texture> texture) {
  _jacket->SetTexture(texture ? texture : _emptyTexture->Texture);
  // This must follow the texture change, because the text is chosen by whether the jacket now
  // shows the empty texture.
  ToggleFinishing(false);
}

void DJSimulatorDisc::ToggleFinishing(bool isFinishing) {
  _jacket->SetColor(isFinishing ? PressedColor : Color::White);
  if (isFinishing) {
    _text->SetText(GameText::MixFinished.ToString());
  } else {
    _text->SetText(_jacket->GetTexture() == _emptyTexture->Texture ? GameText::RecommendedMusicSelection.ToString() : "");
  }
}

// The figures.

void DJSimulatorCharacterManager::SetCharacters(const Array<Ref<ClubCharacter>>& characters) {
  _characters = characters;
  _freeCharacterQueue = characters;
  // The former long character is forgotten without being stopped, so a later StopLong cannot put
  // it into the new queue.
  _longCharacter = nullptr;
}

void DJSimulatorCharacterManager::Update() {
  const auto sound = _soundManager.Lock();
  if (!sound || RhythmTimes.IsEmpty()) return;
  // At most one bob a frame, however many beats the frame held.
  if (RhythmTimes.First() >= sound->Time() + RhythmDelaySeconds) return;
  // Only the first time is examined, so the list has to be in ascending order. Beats left over are
  // worked off one a frame.
  RhythmTimes.RemoveFirst();
  for (const auto& character : _characters) {
    if (IsAlive(character)) character->PlayRhythm();
  }
}

void DJSimulatorCharacterManager::PlayTap() {
  if (_freeCharacterQueue.IsEmpty()) return;
  // From A, B, C a tap moves A and leaves B, C, A, so quick taps go round the characters. A
  // destroyed one keeps its turn but shows nothing.
  const Ref<ClubCharacter> character = _freeCharacterQueue.RemoveFirst();
  if (IsAlive(character)) character->PlayTap();
  _freeCharacterQueue.Add(character);
}

void DJSimulatorCharacterManager::PlayLong() {
  // Returning the earlier character first keeps at most one out of the queue. It also lets a lone
  // character be taken again.
  StopLong();
  if (_freeCharacterQueue.IsEmpty()) return;
  _longCharacter = _freeCharacterQueue.RemoveFirst();
  if (IsAlive(_longCharacter)) _longCharacter->PlayLong();
}

void DJSimulatorCharacterManager::StopLong() {
  if (!_longCharacter) return;
  // The field is emptied first, so a second call returns early and cannot queue the character
  // twice.
  const Ref<ClubCharacter> character = std::exchange(_longCharacter, nullptr);
  if (IsAlive(character)) character->StopLong(true);
  _freeCharacterQueue.Add(character);
}

}  // namespace Game
