/*
 * Turns each frame's touches into slider movement and note judgements. UpdateStatus fixes the
 * order: it refreshes the touch history, sorts fingers between slider and notes, lets a free
 * slider move by itself, measures the slider's speed, and last judges the next slide. That order
 * matters because the speed is the difference between this frame's slider position and the last
 * one's, and slide flicks are judged by it. EvaluateHolding and ForeseeHolding answer for notes
 * already held, from the same touches and slider state.
 */
#include "game/live/input/input_manager.h"

#include "engine/input/input.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"
#include "game/live/notes/note_manager.h"
#include "game/live/show/tap_effect_manager.h"
#include "game/live/sound/live_se_player.h"
#include "game/live/sound/sound_manager.h"

namespace Game {
namespace {

constexpr auto CenterLane = static_cast<float>(LiveConfig::CenterLaneId);
// Where a finger can take the slider, in touch x.
constexpr float SliderZoneLeft = 0.2f;
constexpr float SliderZoneRight = 0.8f;
// A free slider drifts to the next slide, faster the sooner that is due.
constexpr float DriftRate = 0.025f * 60;
// The least share of the remaining way covered in one frame: two lanes away, the slider moves at
// least 0.2 lanes.
constexpr float SlowestDrift = 0.1f;
// Stands in for the next slide's time when none is left, so that the drift falls to its slowest.
constexpr float FarFuture = 9999;

float LaneOf(const Note& note) { return static_cast<float>(note.Data->LaneId); }

float GapOf(const Note& note) { return std::abs(note.RemainingTime()); }

/// Whether the slider reaches the note: a lane to either side, and for a flick, all that it crosses.
bool IsSlideTarget(const Note& note, float sliderLane) {
  const auto direction = static_cast<float>(note.Data->Direction);
  // A lane 3 note with direction 0 takes the slider from 2 to 4, with direction 2 from 2 to 6, and
  // with direction -1 from 1 to 4.
  return LaneOf(note) + std::min(direction, 0.0f) - 1 <= sliderLane &&
         sliderLane <= LaneOf(note) + std::max(direction, 0.0f) + 1;
}

bool IsInRange(const Note& note, Vector2 position) {
  if (GapOf(note) >= LiveConfig::Instance().BadTime()) return false;
  return note.IsSlide() ? IsSlideTarget(note, InputManager::SliderLaneAt(position.x)) : note.Lane->IsTarget(position);
}

/// The point of a slide that a finger at `position` would be aiming for, if the slide is about to change lanes.
const Note* MovingSlidePoint(const Note& slide, Vector2 position) {
  const Note* next = slide.Next.Get();
  if (!next) return nullptr;
  // A change one point further on counts too: from the first point, lanes 2, 2, 4 are about to
  // change, but 2, 2, 2, 4 are not yet.
  const bool moves = LaneOf(slide) != LaneOf(*next) || (next->Next && LaneOf(*next) != LaneOf(*next->Next));
  if (!moves) return nullptr;
  // The point nearer in time wins, and a tie stays with the slide itself.
  return IsInRange(*next, position) && GapOf(*next) < GapOf(slide) ? next : &slide;
}

}  // namespace

REGISTER(InputManager, _noteManager, _tapEffectManager, _soundManager);

float InputManager::SliderLaneAt(float touchX) {
  // The middle of the screen is lane 3, and the clamp keeps the result from 1 to 5. A touch at 0.6
  // gives about 3.85, and one at 0.75 would give 5.13 but stops at 5.
  return Clamp((touchX - 0.5f) * TouchToLane, -2.0f, 2.0f) + CenterLane;
}

// Undoes SliderLaneAt for lanes 1 to 5, where its clamp has no effect: lane 5 gives about 0.734.
float InputManager::TouchXOf(float sliderLane) { return (sliderLane - CenterLane) / TouchToLane + 0.5f; }

float InputManager::SliderObjectPositionX() const { return (_sliderPosition - CenterLane) * LaneToObject; }

void InputManager::Initialize() {
  const auto heads = _noteManager->WaitingNotes();
  _log = TapLog(heads.Count());
  const auto slides = heads.Where([](const auto& head) { return head->IsSlide(); });
  // Without slides the slider keeps the position and finish lane it had, lane 3 by default.
  if (slides.IsEmpty()) return;
  _sliderPosition = LaneOf(*slides.First());
  Ref<Note> last = slides.Last();
  while (last->Next) last = last->Next;
  // A closing flick carries the slider on past its lane: lane 4 with direction 1 finishes at 5.
  _finishSliderLaneId = last->Data->LaneId + last->Data->Direction;
}

void InputManager::Reset() {
  _log.Clear();
  _touchedFingerIds.Clear();
  _touches.Reset();
}

void InputManager::UpdateStatus() {
  // Must come before anything moves the slider, since MeasureSlider takes the difference.
  _prevSliderPosition = _sliderPosition;
  // The window can change shape at any moment.
  _touches.InitializeSafeArea();
  _touches.Update(_soundManager->Time(), Input::Touches());
  // The touch history above keeps running through a pause, but nothing is judged and the slider
  // stays put.
  if (_soundManager->IsPaused() || _soundManager->IsFinished()) return;

  if (!AssistOption::Current()->DisableJudge) FireAssistedNotes();

  const Touch* sliderTouch = _touches.Find(_sliderFingerId);
  if (!sliderTouch || sliderTouch->IsLifted()) _sliderFingerId = NoFinger;
  for (const Touch& touch : _touches.Current()) HandleTouch(touch);
  // Set after the loop, so HandleTouch still sees the previous frame's value. A finger that lands
  // in the frame the old one lifts is therefore not given the slider.
  _isHoldingSlider = _sliderFingerId != NoFinger;

  if (!AssistOption::Current()->DisableJudge) MoveSliderPositionAutomatically();
  MeasureSlider();
  // While a slide is held, its next point is for EvaluateHolding to judge.
  if (!HeldSlide()) FireSlide();
}

void InputManager::FireAssistedNotes() {
  // Firing a note takes it out of the list.
  const auto due = _noteManager->DisplayNotes().TakeWhile([](const auto& note) { return note->IsPassedJustTime(); });
  for (const auto& note : due) {
    if (note->IsAssisted()) _noteManager->FireNote(note, Evaluation::JustPerfect);
  }
}

void InputManager::HandleTouch(const Touch& touch) {
  const bool began = touch.Phase == TouchPhase::Began;
  if (began) _touchedFingerIds.Remove(touch.FingerId);
  if (_touchedFingerIds.Contains(touch.FingerId)) return;

  const float x = touch.Position.x;
  // The slider zone limits only where the slider can be taken. Once a finger has it, it follows
  // that finger's x anywhere and in any phase.
  if (touch.FingerId == _sliderFingerId) {
    _sliderPosition = SliderLaneAt(x);
  } else if (began && SliderZoneLeft <= x && x <= SliderZoneRight && !_isHoldingSlider && !IsTouch(touch.Position)) {
    _sliderPosition = SliderLaneAt(x);
    // Taking hold of the slider is no movement.
    if (_sliderFingerId == NoFinger) _prevSliderPosition = _sliderPosition;
    _sliderFingerId = touch.FingerId;
  } else if (began || touch.Phase == TouchPhase::Moved) {
    // Slow movement does not get here, because TouchInput has already made it Stationary.
    OnTouchOrScratch(touch);
  }
}

bool InputManager::IsTouch(Vector2 position) const {
  const auto assist = AssistOption::Current();
  // A slider that moves itself needs no finger, so the landing goes to the notes; with taps and
  // scratches both assisted, it goes to the slider.
  if (assist->SliderViaMode()) return true;
  if (assist->TapViaMode() && assist->ScratchViaMode()) return false;
  const bool isAboveBorder = position.y > Option::Current()->TapSlideBorder();
  if (Option::Current()->EvaluationType == EvaluationType::Separated) return isAboveBorder;

  const Note* candidate = nullptr;
  bool isSlideNear = false;
  for (const auto& head : _noteManager->HoldingNotes()) {
    if (!head->IsSlide()) continue;
    // A held slide competes with the notes below only if it is about to change lanes.
    if (const Note* point = IsInRange(*head, position) ? MovingSlidePoint(*head, position) : nullptr) candidate = point;
    isSlideNear |= IsInRange(*head->Next, position);
  }
  for (const auto& note : _noteManager->DisplayNotes().Take(NotesLookedAt)) {
    if (note->IsAssisted() || !IsInRange(*note, position)) continue;
    // The first note in range that is not a slide settles it, unless a moving slide point is
    // nearer in time. A tap 0.04 seconds away beats a point 0.06 away, but loses to one 0.02 away.
    if (!note->IsSlide()) return !candidate || GapOf(*candidate) >= GapOf(*note);
    isSlideNear = true;
    if (!candidate) candidate = MovingSlidePoint(*note, position);
  }
  const bool isOnHeldSlider = HeldSlide() && std::abs(SliderLaneAt(position.x) - _sliderPosition) <= 1;
  // With no tap in range, height decides, except that a nearby slide or a held slider within one
  // lane claims the finger even above the border.
  return !isSlideNear && !isOnHeldSlider && isAboveBorder;
}

void InputManager::OnTouchOrScratch(const Touch& touch) {
  // A finger holding a note is judged by EvaluateHolding and must not hit another meanwhile.
  if (_noteManager->HoldingNotes().Any([&](const auto& head) { return head->FingerId == touch.FingerId; })) return;

  const bool began = touch.Phase == TouchPhase::Began;
  for (const auto& note : _noteManager->DisplayNotes()) {
    // Better judgements have lower values, so anything below Miss is a hit.
    const Evaluation evaluation = note->GetEvaluation(touch);
    if (!note->IsAssisted() && evaluation < Evaluation::Miss) {
      // Set before firing, as EvaluateHolding later looks up the holding finger by this id.
      note->FingerId = touch.FingerId;
      // This changes the list, so the walk ends here.
      _noteManager->FireNote(note, evaluation);
      // Only a landing mutes the finger. One that scored by a flick may go on to flick another
      // note.
      if (began) _touchedFingerIds.Add(touch.FingerId);
      _log.Add(_soundManager->Time(), touch.Position.x, began);
      return;
    }
    // The finger has landed for a scratch, and is about to flick.
    if (began && note->Data->IsScratch() && note->Lane->IsTarget(touch.Position) &&
        IsConnected(LiveConfig::Instance().GetEvaluation(note->RemainingTime()))) {
      // Leaves without the empty sound and without muting the finger, so the coming flick can
      // still score.
      return;
    }
  }
  PlayEmpty(touch);
}

void InputManager::PlayEmpty(const Touch& touch) {
  const auto distanceTo = [&](const Lane& lane) { return std::abs(lane.CenterX - touch.Position.x); };
  // Where several lanes take the position, the closest centre wins, and a tie keeps the earlier
  // lane.
  const Lane* nearest = nullptr;
  for (const Lane& lane : LiveConfig::Instance().Lanes()) {
    if (lane.IsTarget(touch.Position) && (!nearest || distanceTo(lane) < distanceTo(*nearest))) nearest = &lane;
  }
  // The lanes answer taps, and the discs flicks.
  if (!nearest || nearest->Soflanable != (touch.Phase == TouchPhase::Began)) return;
  _tapEffectManager->PlayEmpty(*nearest);
  _soundManager->SE->Play(nearest->SoundIndex,
                          nearest->Soflanable ? LiveSECategory::TapEmpty : LiveSECategory::ScratchEmpty,
                          Evaluation::Perfect);
}

Ref<Note> InputManager::HeldSlide() const {
  return _noteManager->HoldingNotes().FirstOrDefault([](const auto& head) { return head->IsSlide(); });
}

void InputManager::MoveSliderPositionAutomatically() {
  const auto held = HeldSlide();
  if (AssistOption::Current()->SliderViaMode()) {
    // Here a held slide plays the part of the finger.
    _isHoldingSlider = held != nullptr;
    // Halfway between lanes 2 and 4, at a rate of 0.5, the slider is at 3.
    if (held) _sliderPosition = Lerp(LaneOf(*held), LaneOf(*held->Next), held->NextSoflanRate());
  }
  if (_isHoldingSlider || held) return;

  const auto next = _noteManager->NextSlide();
  const float lane = next ? LaneOf(*next) : static_cast<float>(_finishSliderLaneId);
  const float timeToGo = (next ? next->Time() : FarFuture) - _soundManager->Time();
  // At 60 frames a second the share is 0.025 / timeToGo: 0.25 with 0.1 seconds left, and 0.025
  // raised to 0.1 with a whole second left. An overdue slide gives a negative share, which also
  // becomes 0.1, and exactly 0 is kept out of the division.
  const float share = timeToGo == 0 ? 1 : Clamp(Time::DeltaTime() * DriftRate / timeToGo, SlowestDrift, 1.0f);
  _sliderPosition += share * (lane - _sliderPosition);
}

void InputManager::MeasureSlider() {
  _sliderSpeed = Time::DeltaTime() > 0 ? (_sliderPosition - _prevSliderPosition) / Time::DeltaTime() : 0;
  const bool swingsBack =
      std::abs(_sliderSpeed) >= LiveConfig::Instance().SFlickThreshold && _sliderSpeed * _flickedInertia < 0;
  // A slow return does not free the next flick in the same direction; it takes a swing back at
  // flick speed, or letting go.
  if (_sliderFingerId == NoFinger || swingsBack) _flickedInertia = 0;
}

void InputManager::FireSlide() {
  const auto& notes = _noteManager->DisplayNotes();
  for (int i = 0; i < std::min(notes.Count(), NotesLookedAt); ++i) {
    const Ref<Note> note = notes[i];
    if (!note->IsSlide()) continue;
    const Evaluation evaluation = EvaluateSlideHolding(*note);
    if (evaluation < Evaluation::Miss) _noteManager->FireNote(note, evaluation);
    // Only the first slide is considered, hit or not, which also ends the walk before the changed
    // list is read again.
    return;
  }
}

Evaluation InputManager::EvaluateSlideHolding(const Note& note) {
  if (note.IsPassedMissTime()) return Evaluation::Miss;
  if (ShouldPassOver(note) || !IsSlideTarget(note, _sliderPosition)) return Evaluation::None;
  const Evaluation evaluation = LiveConfig::Instance().GetEvaluation(note.RemainingTime());
  // The late side has returned above, so a gap beyond the bounds means the note is still to come.
  if (evaluation == Evaluation::Miss) return Evaluation::None;
  // Marks this swing as spent, so ShouldPassOver refuses another flick the same way. A slow hit
  // clears the mark.
  _flickedInertia = std::abs(_sliderSpeed) > LiveConfig::Instance().SFlickThreshold ? _sliderSpeed : 0;
  return evaluation;
}

bool InputManager::ShouldPassOver(const Note& note) const {
  if (!note.IsSlide()) return true;
  // A plain slide waits for its exact time, and is then judged by where the slider is.
  if (note.Data->Direction == 0) return !note.IsPassedJustTime();
  const float way = Sign(static_cast<float>(note.Data->Direction));
  // A flick needs a finger, an unspent swing and enough speed its own way. For direction -2, way
  // is -1, so a speed of -15 counts as 15.
  return _sliderFingerId == NoFinger || _flickedInertia * way > 0 ||
         _sliderSpeed * way < LiveConfig::Instance().SFlickThreshold;
}

Evaluation InputManager::EvaluateHolding(const Note& head) {
  if (head.IsAssisted()) return head.Next->IsPassedJustTime() ? Evaluation::JustPerfect : Evaluation::None;
  if (head.IsSlide()) return EvaluateSlideHolding(*head.Next);
  const Touch* touch = _touches.Find(head.FingerId);
  // A finger no longer among the touches has let go of the note, which is then missed.
  return touch ? head.Next->GetEvaluation(*touch) : Evaluation::Miss;
}

Evaluation InputManager::ForeseeHolding(const Note& head, float time) const {
  const Note& next = *head.Next;
  if (head.IsAssisted()) return Evaluation::JustPerfect;
  if (head.IsSlide()) {
    if (next.Data->Direction != 0 || !IsSlideTarget(next, _sliderPosition)) return Evaluation::None;
  } else {
    const Touch* touch = _touches.Find(head.FingerId);
    if (!touch || touch->IsLifted() || !next.Lane->IsTarget(touch->Position)) return Evaluation::None;
  }
  const Evaluation evaluation = LiveConfig::Instance().GetEvaluation(next.Time() - time);
  // Out of bounds at that time means no judgement yet, so it is not reported as a miss.
  return evaluation == Evaluation::Miss ? Evaluation::None : evaluation;
}

// LiveMainPresenter::Adjust uses this to give full marks to a normal slide the slider was already
// on a frame earlier.
bool InputManager::IsSlideTargetFormerFrame(const Note& note) const { return IsSlideTarget(note, _prevSliderPosition); }

}  // namespace Game
