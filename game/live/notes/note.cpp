/*
 * Moves, paints and judges the notes of a live. A hold or slide is a chain through `Next`, and
 * showing, updating or destroying its head carries on down to the last note. `Initialize` picks a
 * material and hides the note, and `LinkTo` builds the chain. Each frame `UpdateDefault`, or
 * `UpdateHolding` for a held head, turns the clock into position, size and tint. When a later note
 * is judged, the head can take its place with `CopyFrom`.
 */
#include "game/live/notes/note.h"

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"
#include "game/live/notes/live_lane_view.h"
#include "game/live/notes/note_lines.h"
#include "game/live/notes/notes_container.h"

namespace Game {

REGISTER(Note, Line, ScaleObject, _scaleYObject);
REGISTER(LongAfterNote);
REGISTER(ScratchNote);
REGISTER(SlideNote);

void Note::Initialize(const Ref<NotesContainer>& container, const NoteTimeManager* soflanManager) {
  _container = container;
  _renderers = GetComponentsInChildren<Renderer>(true);
  if (!Data) return;

  // An assisted note never waits for its colours: its change time stays 0, so `UpdateDefault`
  // leaves its material alone.
  if (IsAssisted()) {
    _materialType = NoteMaterialType::Disable;
  } else if (soflanManager && Lane->Soflanable) {
    _materialChangeTime = soflanManager->GetLastMinus(Time());
    if (_materialChangeTime > 0) _materialType = NoteMaterialType::PreBack;
  }
  if (Data->IsEmptyForLiveSESetting) _materialType = NoteMaterialType::Empty;
  SetActive(false);
}

void Note::LinkTo(const Ref<Note>& next) {
  Next = next;
  if (!Line) return;
  // `Line` held the template's original until here. The last note of a chain keeps holding it,
  // which is why `Show` tests `Next` as well.
  Line = Instantiate(Ref<NoteLine>(Line), GetGameObject()->Parent());
  Line->Prepare(this, next->GetTransform());
}

void Note::Show() {
  for (Note* note = this; note; note = note->Next.Get()) {
    note->SetActive(true);
    if (note->Next && note->Line) note->Line->SetActive(true);
    if (note->DoubleLine) note->DoubleLine->SetActive(true);
  }
}

void Note::UpdateDefault() {
  const SoflanTimeContainer& clock = *_clock;
  for (Note* note = this; note; note = note->Next.Get()) {
    // Comes before `Place`, whose `Paint` reads the material. The call also zeroes the change
    // time, so the switch happens once.
    if (note->_materialChangeTime > 0 && note->_materialChangeTime < clock.Time()) note->SetOriginalMaterial();
    note->Place(note->Lane->GetRate(clock, *note));
  }
}

void Note::UpdateDead() {
  for (Note* note = this; note; note = note->Next.Get()) note->SetDeadMaterial();
  UpdateDefault();
}

void Note::Destroy() {
  for (Note* note = this; note; note = note->Next.Get()) note->DestroyObject();
}

void Note::UpdateHolding(float sliderX) {
  Vector3 position = Lerp(Lane->Position.From, Next->Lane->Position.From, NextSoflanRate());
  if (IsSlide()) position.x = sliderX;
  GetTransform()->SetLocalPosition(position);
  Paint(1);
  Next->UpdateDefault();
}

// Rate 0 is the judge line and 1 the far end; as the lerp is unclamped, a negative rate runs on
// past the line. The position is set even for a hidden note, because the bands and bars between
// notes read it.
void Note::Place(float rate) {
  const Vector3 position = Lane->Position.LerpUnclamped(rate);
  GetTransform()->SetLocalPosition(position);
  const float visibility = LiveLaneView::VisibilityAt(position.y);
  if (visibility > 0) SetScale(rate);
  Paint(visibility);
}

void Note::SetScale(float rate) {
  const auto option = Option::Current();
  Vector3 scale = Lane->Scale.LerpUnclamped(rate) * option->NoteSize;
  // The lanes' size stretches everything sideways, which this evens out.
  scale.y *= option->LaneScale();
  ScaleObject->SetLocalScale(scale);
  if (_scaleYObject) _scaleYObject->SetLocalScale({1, scale.y, 1});
}

void Note::SetMaterialType(NoteMaterialType type) {
  _materialType = type;
  _materialChangeTime = 0;
}

Color Note::GetColor() const { return _container->GetColor(_materialType); }

void Note::Paint(float visibility) {
  const Color paint = GetColor().WithAlpha(visibility);
  if (std::exchange(_paint, paint) == paint) return;
  for (const auto& renderer : _renderers) {
    renderer->SetTint(paint);
    renderer->SetEnabled(visibility > 0);
  }
}

Evaluation Note::GetEvaluation(const Touch& touch) const {
  if (IsJudgedBy(touch.Phase) && Lane->IsTarget(touch.Position)) {
    return LiveConfig::Instance().GetEvaluation(RemainingTime());
  }
  // A judging phase off the lane ends up here too: lifting there is a miss, and anything else
  // waits until the miss time has passed.
  return touch.IsLifted() || IsPassedMissTime() ? Evaluation::Miss : Evaluation::None;
}

// The type in `Data` stays the head's, so `HasLoopSE` answers alike at the start and the end of a
// hold. An effect type of 0 keeps the old one, so 3 followed by 0 stays 3, while the parameter is
// taken regardless.
void Note::CopyFrom(const Note& target) {
  if (Line && target.Line) Line->CopyTailFrom(*target.Line);
  Next = target.Next;
  Data->LaneId = target.Data->LaneId;
  if (target.Data->EffectType > 0) Data->EffectType = target.Data->EffectType;
  Data->EffectParameter = target.Data->EffectParameter;
  _time = target._time;
  _soflanTime = target._soflanTime;
  Lane = target.Lane;
  DoubleLineId = target.DoubleLineId;
  DoubleLine = target.DoubleLine;
}

bool Note::IsPassedMissTime() const { return RemainingTime() < -LiveConfig::Instance().MissTime(); }

bool Note::IsAssisted() const {
  const auto assist = AssistOption::Current();
  switch (Data->GetGroup()) {
    case NoteGroup::Disc: return assist->ScratchViaMode();
    case NoteGroup::Slider: return assist->SliderViaMode();
    default: return assist->TapViaMode();
  }
}

float Note::NextSoflanRate() const { return InverseLerp(SoflanTime(), Next->SoflanTime(), _clock->SoflanTime()); }

float Note::EffectParameter() const {
  if (!Next) return Data->EffectParameter;
  // With parameters 0 and 1, lanes at x 2 and 4 and the note at x 3, the result is 0.5.
  const float progress = Lane == Next->Lane ? InverseLerp(Time(), Next->Time(), _clock->Time())
                                            : InverseLerp(Lane->Position.From.x, Next->Lane->Position.From.x,
                                                          GetTransform()->LocalPosition().x);
  return Lerp(Data->EffectParameter, Next->Data->EffectParameter, progress);
}

bool LongAfterNote::IsJudgedBy(TouchPhase phase) const {
  switch (phase) {
    case TouchPhase::Began: return false;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return IsPassedJustTime();
    default: return !Next;
  }
}

void SlideNote::Initialize(const Ref<NotesContainer>& container, const NoteTimeManager* soflanManager) {
  // Must precede the base call, which collects the child renderers: an arrow removed after it
  // would still be in that list. Without `Data` the arrow is kept.
  if (Data) SetupArrow();
  Base::Initialize(container, soflanManager);
}

void SlideNote::AttachSlideArrow(const Ref<GameObject>& arrow) {
  _scaleYObject = Ref(Instantiate(arrow, this)->GetTransform());
}

void SlideNote::SetupArrow() {
  if (!_scaleYObject) return;
  if (Data->Direction == 0) {
    _scaleYObject->GetGameObject()->DestroyImmediately();
    _scaleYObject = nullptr;
    return;
  }
  if (Data->Direction > 0) GetTransform()->SetLocalScale({-1, 1, 1});
  const auto animation = _scaleYObject->GetComponent<Animation>();
  // The number of lanes picks the clip, capped at the last one: with 3 clips, direction -1 gives
  // index 0 and 5 gives 2.
  const int clipIndex = std::min(std::abs(Data->Direction), animation->States().Count()) - 1;
  animation->SetDefaultClip(animation->States()[clipIndex]->Name());
}

}  // namespace Game
