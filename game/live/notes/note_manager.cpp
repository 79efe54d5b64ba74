/*
 * Runs the notes of a live frame by frame. The head of a chain waits in `_waitingNotes`, earliest
 * last, moves to `_displayNotes`, earliest first, once it scrolls into range, and goes on to
 * `_holdingNotes` if it is fired and has a successor. `MainLoopCore` takes these lists through
 * their steps in a fixed order, and `OnEvaluated` brings back the rest of a lost slide. A failed
 * run winds down without taking input, and `ResetAsync` clears the notes and has them made anew.
 */
#include "game/live/notes/note_manager.h"

#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/live/before_play.h"
#include "game/live/fever/fever_manager.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_config.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/notes/live_lane_view.h"
#include "game/live/notes/note_lines.h"
#include "game/live/notes/notes_container.h"
#include "game/live/show/disc.h"
#include "game/live/show/live_lesson_manager.h"
#include "game/live/show/tap_effect_manager.h"
#include "game/live/skills/skill_manager.h"
#include "game/live/sound/live_se_player.h"
#include "game/live/sound/sound_manager.h"
#include "pumice/sound/bgm_player.h"
#include "shared/objects/chart_data.h"

namespace Game {
namespace {

// A lost run slows to a halt, and is silenced a little later.
constexpr float WindDownSeconds = 2;
constexpr float ForceStopSeconds = 2.5f;

}  // namespace

REGISTER(NoteManager, _presenter, _soundManager, _inputManager, _tapEffectManager, _skillManager, _feverManager,
         _lessonManager, _laneView, _leftDisc, _rightDisc, _deadAnimation, _doubleLineBase, _barLineBase,
         _skillLineBase);

void NoteManager::OnDestroy() {
  for (const auto& chart : _chartDataList) chart->Dispose(*SoundPlayer::BGM());
}

Array<Ref<Note>> NoteManager::GetAllNotes() const {
  Array<Ref<Note>> notes;
  for (const auto& head : WaitingNotes()) {
    for (Ref<Note> note = head; note; note = note->Next) notes.Add(note);
  }
  return notes;
}

Ref<Note> NoteManager::NextSlide() const {
  const auto isSlide = [](const Ref<Note>& note) { return note->IsSlide(); };
  const auto displayed = _displayNotes.FirstOrDefault(isSlide);
  // Displayed notes run earliest first and waiting ones earliest last, hence the two search
  // directions.
  return displayed ? displayed : _waitingNotes.LastOrDefault(isSlide);
}

float NoteManager::ChartRemainingTime() const { return _lastNoteTime - _soundManager->Time(); }

// Stays 1 until the run is lost, then falls to 0: half a second in, it is 0.75.
float NoteManager::SpeedRate() const { return Clamp01(1 - _deadTime / WindDownSeconds); }

Task<> NoteManager::MainLoopAsync() {
  co_await NextFrame();
  Begin();
  // Waits resume after the components' updates, so the clock has moved before each step.
  while (!_soundManager->IsFinished()) {
    _lessonManager->UpdateView(_soundManager->MeasureIndex());
    _skillManager->UpdateState();
    MainLoopCore();
    co_await NextFrame();
  }
}

void NoteManager::Begin() {
  DoQueuedWork();
  _soundManager->PlayAsync(_transitionList, _timeline.Sections().First()).Forget();
}

void NoteManager::MainLoopCore() {
  if (_forceStop) return;
  const auto model = _presenter->Model();
  _notesContainer->UpdateColors();
  if (!model->IsForceStop()) _inputManager->UpdateStatus();
  _laneView->UpdateView();

  ShowComingNotes();
  // Comes before `UpdateHolding`, which needs `Next`: heads whose chain has ended are dropped
  // here.
  CheckHolding();
  if (!model->IsForceStop()) SoundHeldNotesAhead();
  for (const auto& note : _displayNotes) note->UpdateDefault();
  for (const auto& head : _holdingNotes) head->UpdateHolding(_inputManager->SliderObjectPositionX());
  MissPassedNotes();
  if (model->IsForceStop()) WindDown();

  if (ChartRemainingTime() < 0 && !std::exchange(_invokedOnChartTimeEnded, true)) _onChartTimeEnded.OnNext();
  const bool isAllJudged = _waitingNotes.IsEmpty() && _displayNotes.IsEmpty() && _holdingNotes.IsEmpty();
  if (isAllJudged && !std::exchange(_isAllJudged, true)) _onAllJudged.OnNext();
}

void NoteManager::ShowComingNotes() {
  const float horizon = _soundManager->SoflanTime() + Option::Current()->DisplayTime();
  while (_waitingNotes.Any() && _waitingNotes.Last()->SoflanTime() < horizon) {
    const auto note = _waitingNotes.RemoveLast();
    note->Show();
    Display(note);
  }
}

void NoteManager::Display(const Ref<Note>& note) {
  // Equal times go behind those already there, and if none is earlier, -1 puts the note at 0.
  // `MissPassedNotes` and `NextSlide` rely on this order, and the rest of a lost slide would break
  // it if simply appended.
  const int before = _displayNotes.FindLastIndex([&](const auto& other) { return other->Time() <= note->Time(); });
  _displayNotes.Insert(before + 1, note);
}

// Takes the note by value, as the caller's reference could be the very list element that `Remove`
// drops.
void NoteManager::FireNote(Ref<Note> note, Evaluation evaluation) {
  _displayNotes.Remove(note);
  _presenter->EvaluateNote(note, evaluation);
  if (!note->Next) {
    note->Destroy();
    return;
  }
  // Gives the note its size at the judge line once, since `UpdateHolding` does not scale it.
  note->SetScale(0);
  _holdingNotes.Add(note);
  _tapEffectManager->StartHold(note);
  if (note->HasLoopSE()) _soundManager->SE->PlayLoop();
}

void NoteManager::CheckHolding() {
  _effectNote = nullptr;
  for (int i = 0; i < _holdingNotes.Count();) {
    const Ref<Note> head = _holdingNotes[i];
    // Noted before the chain is updated, so an effect lasts through the frame in which its hold
    // ends. Of several, the last in the list wins.
    if (head->EffectType() > 0) _effectNote = head;
    if (UpdateChain(head)) {
      ++i;
    } else {
      _holdingNotes.RemoveAt(i);
    }
  }
}

bool NoteManager::UpdateChain(const Ref<Note>& head) {
  const Evaluation evaluation = _inputManager->EvaluateHolding(*head);
  if (evaluation == Evaluation::None) return true;

  const Ref<Note> judged = head->Next;
  _presenter->EvaluateNote(judged, evaluation);
  if (IsConnected(evaluation) && judged->Next) {
    head->CopyFrom(*judged);
    // In a chain A, B, C, judging B makes A stand in for B with C as its successor. The link from
    // B is cut first, because `Destroy` would take C along.
    judged->Next = nullptr;
    judged->Destroy();
    return true;
  }
  _tapEffectManager->StopHold(head);
  if (head->HasLoopSE()) _soundManager->SE->StopLoop();
  head->Destroy();
  return false;
}

// A held note is judged on the first frame after its time, which would put its sound up to a frame behind the beat.
// Its sound is set off ahead, to the frame of the output at which it falls due.
void NoteManager::SoundHeldNotesAhead() {
  const float frame = Time::DeltaTime();
  if (_soundManager->IsPaused() || SpeedRate() < 1 || frame <= 0) return;
  const float now = _soundManager->Time();
  for (const auto& head : _holdingNotes) {
    const Note& next = *head->Next;
    const float delay = next.Time() - now;
    if (!LiveSEPlayer::IsDueAhead(delay, frame)) continue;
    // It is judged on the first frame after its time.
    const float judgedAt = now + frame * std::max(std::ceil(delay / frame), 1.0f);
    // With frames of 0.02 and a delay of 0.03, the judgement is foreseen two frames on, at `now` +
    // 0.04.
    _soundManager->SE->PlayAhead(next, _inputManager->ForeseeHolding(*head, judgedAt), delay);
  }
}

void NoteManager::MissPassedNotes() {
  // The first note is read afresh each round, because `OnEvaluated` can insert the rest of a lost
  // slide into this list.
  while (_displayNotes.Any() && _displayNotes.First()->IsPassedMissTime()) {
    const auto note = _displayNotes.RemoveFirst();
    _presenter->EvaluateNote(note, Evaluation::Miss);
    note->Destroy();
  }
}

// Has to run before the lost note is destroyed, since cutting `Next` is what saves the rest. At
// time 10 with a recovery time of 0.5, notes at 10.2 and 10.4 are given up and one at 11 heads a
// new chain, inheriting the latest effect type if it has none. The chain was shown as a whole, so
// `Display` is enough.
void NoteManager::OnEvaluated(const Ref<Note>& note, Evaluation evaluation) {
  if (!note->IsSlide() || IsConnected(evaluation)) return;

  const float reach = _soundManager->Time() + LiveConfig::Instance().SlideRecoveryTime();
  Ref<Note> lastLost = note;
  int effectType = note->EffectType();
  while (lastLost->Next && lastLost->Next->Time() < reach) {
    lastLost = lastLost->Next;
    if (lastLost->EffectType() > 0) effectType = lastLost->EffectType();
  }
  const Ref<Note> rest = lastLost->Next;
  // A lone last point without a direction stays linked and goes with the lost notes.
  if (!rest || (rest->Data->Direction == 0 && !rest->Next)) return;
  lastLost->Next = nullptr;
  if (rest->EffectType() == 0) rest->Data->EffectType = effectType;
  Display(rest);
}

void NoteManager::WindDown() {
  if (_deadTime <= 0) _deadAnimation->Play();
  _deadTime += Time::DeltaTime();
  // Follows the normal update of the same frame, so the dead material is the one that stays on
  // screen.
  for (const auto& note : _displayNotes) note->UpdateDead();
  if (_deadTime < ForceStopSeconds) return;
  _forceStop = true;
  _soundManager->StopForSkip();
}

Task<> NoteManager::ResetAsync(float time, bool isImmediate) {
  // The notes are gone until they are made again.
  _isAllJudged = true;
  while (_waitingNotes.Any() && _waitingNotes.Last()->Time() <= time) _waitingNotes.RemoveLast()->Destroy();
  for (const auto& head : _holdingNotes) _tapEffectManager->StopHold(head);
  for (const auto& head : _displayNotes.Concat(_holdingNotes)) head->Destroy();
  _displayNotes.Clear();
  _holdingNotes.Clear();
  _effectNote = nullptr;
  _soundManager->SE->Reset();

  if (isImmediate) {
    _soundManager->Rewind(time);
    _timeline.StartFrom(time);
  } else {
    // The main loop can step during this wait; `_isAllJudged` is still true, so the emptied lists
    // do not report the end.
    co_await _soundManager->RewindAsync(time);
    // A reverse that is played backwards brings notes into view, and those are made afresh too.
    for (const auto& head : std::exchange(_displayNotes, {})) head->Destroy();
  }
  CreateNoteList();
  CueStage();
  // The lines switch themselves off once passed, so a rewind has to wake them.
  for (const auto& line : _barLines) line->SetActive(true);
  _isAllJudged = false;
}

}  // namespace Game
