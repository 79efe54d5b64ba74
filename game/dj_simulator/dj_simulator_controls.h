#pragma once

#include <optional>

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/live/notes/note.h"
#include "shared/enums/live_enums.h"

namespace Game {

class ClubCharacter;
class DJSimulatorButtonManager;
class DJSimulatorCharacterManager;
class DJSimulatorSoundManager;
class Swapper;

ENUM(DJButtonType, int, SE, FixedEffect, FlexibleEffect);

/// What one effect button does: plays a sound, or holds an effect of the mixer on the song, fixed or following the
/// finger. Written in the scene's layout.
struct DJButtonConfig final : IEffectData {
  std::string Name;
  /// A cue of `SECategory`'s sheet; set, the button plays it.
  std::string SEName;
  LiveSECategory SECategory = LiveSECategory::None;
  /// By the mixer's list of effects.
  int _effectType = 0;
  bool _isFixed = false;
  /// From 0 to 1; a flexible button writes it while it is dragged.
  float _effectParameter = 0;
  GROUP_FIELDS(DJButtonConfig, Name, SEName, SECategory, _effectType, _isFixed, _effectParameter);

  DJButtonConfig() = default;
  DJButtonConfig(const DJButtonConfig&) = default;
  DJButtonConfig& operator=(const DJButtonConfig&) = default;
  ~DJButtonConfig() = default;

  int EffectType() const override { return _effectType; }
  float EffectParameter() const override { return _effectParameter; }
  DJButtonType Type() const;
};

/// The strength of a flexible effect for a finger at `localY` above the button's origin, on a slider that high.
float FlexibleParameterAt(float localY, float sliderHeight);

/// One effect button. Held, it plays or holds its effect; in swap mode its release chooses it for swapping instead.
class DJButton : public Component, public IPressHandler, public IDragHandler {
  COMPONENT(DJButton, Component);

 public:
  void SetData(const DJButtonConfig& config);
  const DJButtonConfig& Config() const { return _config; }
  /// Released in swap mode.
  Observable<> OnSelect() const { return _onSelect; }
  bool IsHeld() const { return _isHeld; }

 private:
  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent& event) const override { return _isHeld; }
  void OnDrag(const PointerEvent& event) override;

  bool IsSwapMode() const;
  void Follow(const PointerEvent& event);
  void Release();

  Weak<DJSimulatorSoundManager> _soundManager;
  Weak<DJSimulatorButtonManager> _buttonManager;
  Weak<DJSimulatorCharacterManager> _characterManager;
  /// Shared by the flexible buttons: it moves to the one that is held.
  Weak<RectTransform> _slider;
  Weak<RectTransform> _sliderHandle;
  Ref<Text> _text;
  Ref<Image> _baseImage;
  /// By `DJButtonType`.
  Array<Ref<Sprite>> _sprites;

  DJButtonConfig _config;
  std::optional<int> _pointerId;
  bool _isHeld = false;
  Subject<> _onSelect;
};

/// The panel of effect buttons in the player's order, and the trays of those that are not on it. In swap mode two
/// buttons chosen one after the other change places, and the order is saved.
class DJSimulatorButtonManager : public Component {
  COMPONENT(DJSimulatorButtonManager, Component);

 public:
  bool IsSwapMode() const;
  const Array<Ref<DJButton>>& Buttons() const { return _buttons; }

  /// Completes a saved order with the configurations it lacks, and drops what names none.
  static Array<int> CompleteOrder(Array<int> saved, int configCount);
  /// The keys that hold the panel's buttons, by place, so that a mouse can hold two at once. The README has them.
  static constexpr const char* ButtonKeys[] = {"1", "2", "3", "4", "5", "6"};

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateViews();
  Task<> SwapAsync(int first, int second);

  /// On the panel, in its order.
  Array<Ref<DJButton>> _buttons;
  Array<DJButtonConfig> _buttonConfigs;
  Ref<Swapper> _swapper;
  /// By `DJButtonType`.
  Array<Ref<Transform>> _unusedContainers;
  Array<Ref<GameObject>> _emptyMessages;
  int _placedCount = 0;
  int _keyTable = 0;
};

/// A turntable: the jacket of its song, turning while the song plays. Touched idle, it opens the song pick; dragged,
/// it scratches.
class DJSimulatorDisc : public Component, public IPressHandler, public IDragHandler {
  COMPONENT(DJSimulatorDisc, Component);

 public:
  /// Whether a drag that moved by `previous` and then by `current` scratches.
  static bool IsScratch(std::optional<Vector2> previous, Vector2 current);

  /// No texture shows the empty disc. Clears the finishing look.
  void SetJacket(Ref<Texture> texture);
  void ToggleFinishing(bool isFinishing);
  Observable<> OnClick() const;
  Observable<> OnScratch() const { return _onScratch; }

  bool IsPlaying = false;
  /// Off while a set list decides the songs.
  bool ShowButton = true;

 private:
  void Awake() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override { _prevDelta.reset(); }
  void OnDrag(const PointerEvent& event) override;

  Ref<Button> _button;
  /// What turns.
  Ref<Transform> _platter;
  Ref<RawImage> _jacket;
  /// The disc without a song.
  Ref<Sprite> _emptyTexture;
  Ref<Text> _text;
  std::optional<Vector2> _prevDelta;
  Subject<> _onScratch;
};

/// The small figures on the stage: they bob on the song's rhythm and take turns at reacting to the buttons.
class DJSimulatorCharacterManager : public Component {
  COMPONENT(DJSimulatorCharacterManager, Component);

 public:
  /// A bob is started this early, so that it lands on the beat.
  static constexpr float RhythmDelaySeconds = 0.083333336f;

  void SetCharacters(const Array<Ref<ClubCharacter>>& characters);
  /// The current song's, ascending; the first is next.
  Array<float> RhythmTimes;

  void PlayTap();
  void PlayLong();
  void StopLong();

 private:
  void Update() override;

  Weak<DJSimulatorSoundManager> _soundManager;
  Array<Ref<ClubCharacter>> _characters;
  Array<Ref<ClubCharacter>> _freeCharacterQueue;
  Ref<ClubCharacter> _longCharacter;
};

}  // namespace Game
