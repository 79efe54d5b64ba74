#pragma once

#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "game/live/notes/lane.h"
#include "game/live/notes/soflan_time_container.h"
#include "shared/logic/evaluation.h"
#include "shared/objects/note_data.h"

namespace Engine {
class Renderer;
}

namespace Game {

class DoubleLine;
class Note;
class NoteLine;
class NotesContainer;

/// Hears of every judged note, after the live's model has counted it.
class IEvaluated {
 public:
  virtual void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) = 0;

 protected:
  ~IEvaluated() = default;
};

/// Chooses the effect that is laid over the song; type 0 is none.
class IEffectData {
 public:
  virtual int EffectType() const = 0;
  virtual float EffectParameter() const = 0;

 protected:
  ~IEffectData() = default;
};

/// How brightly a note is drawn: as it is, waiting behind a stop or reverse, played by an assist, or dead.
ENUM(NoteMaterialType, int, Original, PreBack, Disable, Empty);

/// A note on its way down a lane. This class is judged by a touch that begins on the lane.
///
/// The notes of a hold or a slide form a chain, of which only the head is in the note manager's lists.
class Note : public SoflanTimeContainer, public IEffectData {
  COMPONENT(Note, SoflanTimeContainer);

 public:
  /// Chooses the note's look, and hides it until `Show`. Without `soflanManager` it never waits behind a reverse.
  virtual void Initialize(const Ref<NotesContainer>& container, const NoteTimeManager* soflanManager = nullptr);
  /// The present moment, against which the note is placed and judged.
  void SetClock(const Ref<SoflanTimeContainer>& clock) { _clock = clock; }
  /// Joins `next` to this note with a copy of the template's line.
  void LinkTo(const Ref<Note>& next);

  // These four take the rest of the chain with them.
  void Show();
  void UpdateDefault();
  void UpdateDead();
  void Destroy();
  /// Keeps a held head on the judge line: at `sliderX` if it is a slide, else on its way to the next note's lane.
  void UpdateHolding(float sliderX);

  /// Puts the note `rate` of the way up its lane.
  void Place(float rate);
  void SetScale(float rate);
  void SetOriginalMaterial() { SetMaterialType(NoteMaterialType::Original); }
  void SetDeadMaterial() { SetMaterialType(NoteMaterialType::Empty); }
  /// What the note's pictures are multiplied by.
  Color GetColor() const;

  /// `None` while there is nothing to judge yet.
  Evaluation GetEvaluation(const Touch& touch) const;
  /// A held head becomes the note of its chain that has just been judged.
  void CopyFrom(const Note& target);

  /// Positive while the note is early.
  float RemainingTime() const { return Time() - _clock->Time(); }
  bool IsPassedJustTime() const { return RemainingTime() < 0; }
  bool IsPassedMissTime() const;
  bool IsAssisted() const;
  bool IsSlide() const { return Data->Type == NoteType::Slide; }
  bool HasLoopSE() const { return Data->Type == NoteType::LongStart || Data->Type == NoteType::LongMiddle; }
  /// How far the scroll has come from this note to the next, from 0 to 1.
  float NextSoflanRate() const;

  int EffectType() const override { return Data->EffectType; }
  /// Runs towards the next note's: with time along a lane, and with the slider across lanes.
  float EffectParameter() const override;

  /// The note's own copy of its record.
  Ref<NoteData> Data;
  /// The type whose template it was made from.
  NoteType VisualType{};
  const Game::Lane* Lane = nullptr;
  Ref<Note> Next;
  /// Of a template, the original of its lines; of a note, the line to `Next`.
  OptionalRef<NoteLine> Line;
  Ref<Transform> ScaleObject;
  /// Shared by notes that are due together; 0 for none.
  int DoubleLineId = 0;
  Weak<Game::DoubleLine> DoubleLine;
  /// The finger that judged the note and holds it.
  int FingerId = -1;

 protected:
  /// Whether a touch on the lane judges the note in that phase.
  virtual bool IsJudgedBy(TouchPhase phase) const { return phase == TouchPhase::Began; }

  /// Takes only the note's vertical scale.
  OptionalRef<Transform> _scaleYObject;

 private:
  void SetMaterialType(NoteMaterialType type);
  /// `visibility` is the note's opacity.
  void Paint(float visibility);

  Weak<SoflanTimeContainer> _clock;
  Ref<NotesContainer> _container;
  Array<Ref<Renderer>> _renderers;
  NoteMaterialType _materialType = NoteMaterialType::Original;
  /// When a note that waits behind a reverse gets its colours; 0 for never.
  float _materialChangeTime = 0;
  Color _paint = Color::White;
};

/// A later note of a hold: judged once its time has passed under the finger, or if it is the last, by letting go.
class LongAfterNote : public Note {
  COMPONENT(LongAfterNote, Note);

  bool IsJudgedBy(TouchPhase phase) const override;
};

/// Judged by a flick.
class ScratchNote : public Note {
  COMPONENT(ScratchNote, Note);

  bool IsJudgedBy(TouchPhase phase) const override { return phase == TouchPhase::Moved; }
};

/// A point of the slider's path. The slider's position judges it, never a touch.
class SlideNote : public Note {
  COMPONENT(SlideNote, Note);

 public:
  void Initialize(const Ref<NotesContainer>& container, const NoteTimeManager* soflanManager = nullptr) override;
  /// Gives the template a copy of `arrow`, which points left and has a clip for each number of lanes.
  void AttachSlideArrow(const Ref<GameObject>& arrow);

 private:
  bool IsJudgedBy(TouchPhase) const override { return false; }
  void SetupArrow();
};

}  // namespace Game
