#pragma once

#include "engine/reactive/subject.h"
#include "game/live/notes/note_factory.h"
#include "game/masters/music/live_timeline.h"
#include "shared/enums/music_enums.h"

namespace Shared {
struct ChartCommonData;
struct ChartData;
}  // namespace Shared

namespace Game {

class AutoEffectManager;
class BarLine;
class Disc;
class DJTransitionBase;
class FeverManager;
class InputManager;
class LiveLaneView;
class LiveLessonManager;
class LiveMainPresenter;
class LiveStartInfo;
class SkillManager;
class SoundManager;
class TapEffectManager;

/// When the charts want the stage to move, on the live's clock.
struct StageCues {
  Array<float> RhythmTimes;
  /// A time, and what the audience changes to.
  Array<std::pair<float, int>> AudienceData;
  Array<float> ClubItemTriggers;
};

/// Owns the notes of a live and runs its frames. All notes are made while it loads; the head of each chain then goes
/// from waiting to displayed and, if more follows it, to held.
class NoteManager : public Component, public IEvaluated {
  COMPONENT(NoteManager, Component);

 public:
  /// `section` is the part of a single song that is played.
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo, ChartSectionType section);
  /// Plays the live until its music has ended.
  Task<> MainLoopAsync();
  /// Starts the music.
  void Begin();
  /// One frame's step.
  void MainLoopCore();
  /// Starts again from `time`: at once, or after the notes have glided back.
  Task<> ResetAsync(float time, bool isImmediate);

  /// Passes on the judgement of a displayed note, which then goes or is held.
  void FireNote(Ref<Note> note, Evaluation evaluation);
  /// Lets the player pick a broken slide up again.
  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;

  // The heads of the chains. Waiting and displayed ones are in order of time.
  Array<Ref<Note>> WaitingNotes() const { return _waitingNotes.Reversed(); }
  const Array<Ref<Note>>& DisplayNotes() const { return _displayNotes; }
  const Array<Ref<Note>>& HoldingNotes() const { return _holdingNotes; }
  /// Every waiting head, each followed by its chain.
  Array<Ref<Note>> GetAllNotes() const;
  /// The controls that the live's notes are played with, known before the notes are made.
  NoteGroup NoteGroups() const { return _noteGroups; }
  /// The first slide that has not been judged, if any.
  Ref<Note> NextSlide() const;

  const Array<Ref<ChartData>>& ChartDataList() const { return _chartDataList; }
  const Array<float>& TimeCorrectionArray() const { return _timeline.TimeCorrections(); }
  /// The held note whose sound effect is in force, if any.
  const Ref<Note>& EffectNote() const { return _effectNote; }
  /// Only in simple mode.
  const Ref<AutoEffectManager>& GetAutoEffectManager() const { return _autoEffectManager; }
  /// Until the last note.
  float ChartRemainingTime() const;
  /// The clock's speed, which falls to 0 when a live that ends without life has lost it.
  float SpeedRate() const;
  Observable<> OnChartTimeEnded() const { return _onChartTimeEnded; }
  /// At the end of the frame's step in which the last of the live's notes was judged, when the score is whole; once,
  /// and once more after each reset.
  Observable<> OnAllJudged() const { return _onAllJudged; }

  /// Once the notes have been built, and again after each reset.
  Observable<StageCues> OnStageCued() const { return _onStageCued; }

 private:
  void OnDestroy() override;

  // Setting up, in note_manager_setup.cpp.
  Task<> LoadAsync();
  void CreateDJTransitionList(ChartSectionType section);
  void CreateSpeedMaps();
  void CreateBarLines();
  /// The records of one chart's notes, with what turns a record's time into the live's.
  struct ChartNotes {
    Array<Ref<NoteData>> Records;
    std::function<float(float)> ToLiveTime;
  };
  /// Adds the notes that are not waiting already.
  void CreateNoteList();
  /// The same, but only before play (`DoBeforePlay`), a note at a time.
  void QueueNoteList();
  /// What adding notes ends with.
  void SortNoteList();
  /// What needs the first notes.
  void FinishNoteList();
  /// Counts the notes that are not waiting already in the times and groups of the live's notes.
  Array<ChartNotes> NotesToMake();
  void CueStage();
  void InitializeSkills();
  void InitializeFever();
  void AddLine(const Ref<BarLine>& original, float time);
  Array<float> CollectTimes(Array<float> ChartCommonData::* times) const;

  void Display(const Ref<Note>& note);
  void ShowComingNotes();
  void CheckHolding();
  /// Whether the chain is still held afterwards.
  bool UpdateChain(const Ref<Note>& head);
  /// Sounds each held note that falls due shortly at its time, if its finger or the slider is on it.
  void SoundHeldNotesAhead();
  void MissPassedNotes();
  void WindDown();

  Weak<LiveMainPresenter> _presenter;
  Weak<SoundManager> _soundManager;
  Weak<InputManager> _inputManager;
  Weak<TapEffectManager> _tapEffectManager;
  Weak<SkillManager> _skillManager;
  Weak<FeverManager> _feverManager;
  Weak<LiveLessonManager> _lessonManager;
  Weak<LiveLaneView> _laneView;
  Weak<Disc> _leftDisc;
  Weak<Disc> _rightDisc;
  Weak<Animation> _deadAnimation;
  Ref<DoubleLine> _doubleLineBase;
  Ref<BarLine> _barLineBase;
  Ref<BarLine> _skillLineBase;

  Ref<LiveStartInfo> _startInfo;
  Array<Ref<ChartData>> _chartDataList;
  LiveTimeline _timeline;
  Array<Ref<DJTransitionBase>> _transitionList;
  Ref<NotesContainer> _notesContainer;
  std::optional<NoteFactory> _factory;
  Ref<AutoEffectManager> _autoEffectManager;
  Array<Ref<BarLine>> _barLines;
  float _lastNoteTime = 0;
  /// Of all the notes that have been or are to be made.
  Array<float> _noteTimes;
  NoteGroup _noteGroups{};
  /// The heads of the chains of the chart whose notes are being made.
  Array<Ref<Note>> _chartHeads;

  /// The next to be shown is the last.
  Array<Ref<Note>> _waitingNotes;
  Array<Ref<Note>> _displayNotes;
  Array<Ref<Note>> _holdingNotes;
  Ref<Note> _effectNote;
  /// Seconds since a graded run was lost.
  float _deadTime = 0;
  bool _forceStop = false;
  bool _invokedOnChartTimeEnded = false;
  Subject<> _onChartTimeEnded;
  /// Also while a reset makes the notes again.
  bool _isAllJudged = false;
  Subject<> _onAllJudged;
  ReplaySubject<StageCues> _onStageCued;
};

}  // namespace Game
