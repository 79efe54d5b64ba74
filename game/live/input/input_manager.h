#pragma once

#include "engine/core/set.h"
#include "engine/scene/component.h"
#include "game/live/input/touch_input.h"
#include "shared/logic/evaluation.h"
#include "shared/services/tap_log.h"

namespace Game {

class Note;
class NoteManager;
class SoundManager;
class TapEffectManager;

/// Turns fingers into judgements: one finger has the slider, and the others tap, hold and scratch.
///
/// The slider's position is counted in lanes, from 1 to 5.
class InputManager : public Component {
  COMPONENT(InputManager, Component);

 public:
  /// From lanes to the lane view's units.
  static constexpr float LaneToObject = 2.08616f;
  /// From `TouchSpace` to lanes.
  static constexpr float TouchToLane = 8.53242f;

  static float SliderLaneAt(float touchX);
  static float TouchXOf(float sliderLane);

  /// Once the notes have been built.
  void Initialize();
  /// The slider keeps its finger and its place.
  void Reset();
  /// One frame's step.
  void UpdateStatus();

  /// The judgement of the note after a held head; `None` while there is none yet.
  Evaluation EvaluateHolding(const Note& head);
  /// What `EvaluateHolding` would say at `time` if the fingers and the slider stayed as they are; `None` for a note
  /// that is judged by a movement.
  Evaluation ForeseeHolding(const Note& head, float time) const;
  bool IsSlideTargetFormerFrame(const Note& note) const;
  const Bytes& GetLogs() const { return _log.ToBytes(); }

  float SliderPosition() const { return _sliderPosition; }
  float SliderObjectPositionX() const;
  bool IsHoldingSlider() const { return _isHoldingSlider; }

 private:
  static constexpr int NoFinger = -1;
  /// Slides, and what a new finger is meant for, are decided from this many notes at most.
  static constexpr int NotesLookedAt = 3;

  void FireAssistedNotes();
  void HandleTouch(const Touch& touch);
  /// Whether a finger that has come down is meant for the notes rather than the slider.
  bool IsTouch(Vector2 position) const;
  void OnTouchOrScratch(const Touch& touch);
  void PlayEmpty(const Touch& touch);

  Ref<Note> HeldSlide() const;
  void MoveSliderPositionAutomatically();
  void MeasureSlider();
  void FireSlide();
  Evaluation EvaluateSlideHolding(const Note& note);
  bool ShouldPassOver(const Note& note) const;

  Weak<NoteManager> _noteManager;
  Weak<TapEffectManager> _tapEffectManager;
  Weak<SoundManager> _soundManager;

  TouchInput _touches;
  /// Fingers whose landing has judged a note. They do nothing more until they land again.
  Array<int> _touchedFingerIds;
  TapLog _log;

  int _sliderFingerId = NoFinger;
  bool _isHoldingSlider = false;
  float _sliderPosition = 3;
  float _prevSliderPosition = 3;
  /// Lanes a second.
  float _sliderSpeed = 0;
  /// The speed of the last slider flick, until the slider has swung back: one swing is one flick.
  float _flickedInertia = 0;
  int _finishSliderLaneId = 3;
};

}  // namespace Game
