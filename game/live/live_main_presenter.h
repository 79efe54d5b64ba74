#pragma once

#include "engine/reactive/subject.h"
#include "game/live/finish_keep.h"
#include "game/live/live_mode.h"
#include "game/live/notes/note.h"
#include "shared/services/live_finish.h"

namespace Shared {
struct Card;
}

namespace Game {

class CutinManagerSwitcher;
class Disc;
class FeverManager;
class FullComboView;
class HPView;
class ILiveRoom;
class InputManager;
class LiveFinishAnimation;
class LiveKeyHint;
class LiveModel;
class LiveMovieManager;
class LiveMusicInfoAnimation;
class LiveSkillModel;
class LiveStage;
class LiveStartInfo;
class MedleySongNameAnimation;
class NoteManager;
class PauseManagerBase;
class ScoreView;
class SkillManager;
class SoundManager;
class TapEffectManager;
enum class FeverStatus : int;

/// The live itself, which the scene of every mode includes as "Live/LiveMain". The scene calls `InitializeAsync` while
/// it loads, `PlayMusicInfoAnimationAsync` while it opens, and `PlayAsync` once it is open.
class LiveMainPresenter : public Component {
  COMPONENT(LiveMainPresenter, Component);

 public:
  /// Comes before `InitializeAsync`. `canvas` holds the room's own panels.
  std::pair<Ref<ScoreView>, Observable<FeverStatus>> InitializeMulti(const Ref<ILiveRoom>& room,
                                                                     const Ref<Canvas>& canvas);
  /// Without `skills` the live takes those of its deck, and without `clothIds` the stage wears what their cards wear.
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo, Ref<PauseManagerBase> pauseManager, Array<int> clothIds = {},
                         Array<Ref<LiveSkillModel>> skills = {});
  /// Whether a skill's cut-in is on the screen, which a room's panels give way to.
  bool IsCutinShowing() const;
  /// Also shows the keys, as `ShowKeyHint` does.
  Task<> PlayMusicInfoAnimationAsync();
  /// Shows for a few seconds the keys that stand in for fingers.
  void ShowKeyHint();
  /// Plays the live and goes on to what follows it. Cancelled when the player gives up, or a story takes over again.
  Task<> PlayAsync(std::int64_t playIdx);
  /// Starts again from `time`.
  Task<> ResetAsync(float time, bool isImmediate);

  /// Scores a judged note and tells the listeners.
  void EvaluateNote(const Ref<Note>& note, Evaluation evaluation);
  /// The state of the play after each judgement.
  Observable<ScoreData> OnStateChanged() const { return _onStateChanged; }
  /// For developers: puts most of a perfect play's score on the board at once (`LiveModel::SetFullScore`).
  void SetFullScore();
  /// Points at the pause button for a few seconds; without a text, with the one that it has.
  void ShowOptionTips(std::string text = {});

  const Ref<LiveStartInfo>& StartInfo() const { return _startInfo; }
  const Ref<LiveModel>& Model() const { return _model; }
  bool IsMovieMode() const { return _isMovieMode; }
  bool IsLesson() const;
  /// What the live's mode fixes of it.
  const LiveRules& Rules() const { return _rules; }

  const Ref<SoundManager>& GetSoundManager() const { return _soundManager; }
  const Ref<NoteManager>& GetNoteManager() const { return _noteManager; }
  const Ref<InputManager>& GetInputManager() const { return _inputManager; }
  const Ref<SkillManager>& GetSkillManager() const { return _skillManager; }
  const Ref<FeverManager>& GetFeverManager() const { return _feverManager; }

 private:
  void Update() override;
  void OnDestroy() override;

  void TakeOverDevice();
  void ConnectPause();
  void ConnectMedley();
  void InitializeViews();
  Task<> SetUpStageAsync(Array<int> clothIds, Array<Ref<Card>> cards);

  Evaluation Adjust(const Note& note, Evaluation evaluation) const;
  void ShowState(int addedScore);

  // The end, in live_main_presenter_play.cpp.
  Ref<LiveFinishRequest> CreateFinishRequest() const;
  Task<> ShowResultsAsync(Ref<LiveFinishRequest> request);
  /// After a finish, or a mode's own way on in place of the results, that failed for good.
  Task<> LeaveUnfinishedAsync(Task<> finish);

  Ref<SoundManager> _soundManager;
  Ref<NoteManager> _noteManager;
  Ref<InputManager> _inputManager;
  Ref<SkillManager> _skillManager;
  Ref<FeverManager> _feverManager;
  Ref<TapEffectManager> _tapEffectManager;
  Ref<CutinManagerSwitcher> _cutinManager;
  Ref<LiveStage> _stage;
  Ref<LiveMovieManager> _movieManager;
  Ref<Disc> _leftDisc;
  Ref<Disc> _rightDisc;
  Array<Ref<GameObject>> _sliderObjects;
  Ref<ScoreView> _scoreView;
  Ref<HPView> _hpView;
  Ref<Button> _pauseButton;
  Ref<FullComboView> _fullComboView;
  Ref<LiveMusicInfoAnimation> _musicInfoAnimation;
  Ref<LiveKeyHint> _keyHint;
  Ref<MedleySongNameAnimation> _songNameBefore;
  Ref<MedleySongNameAnimation> _songNameAfter;
  Ref<LiveFinishAnimation> _finishAnimation;
  Ref<GameObject> _optionTips;
  Ref<Text> _optionTipsText;

  Ref<LiveStartInfo> _startInfo;
  Ref<PauseManagerBase> _pauseManager;
  Ref<ILiveRoom> _room;
  Ref<LiveModel> _model;
  Array<Ref<IEvaluated>> _listeners;
  Subject<ScoreData> _onStateChanged;
  Disposable _screenAwake;
  bool _isMovieMode = false;
  const LiveMode* _mode = nullptr;
  LiveRules _rules;
  bool _isPlaying = false;
  LiveFinishKeep _finishKeep;
  /// The results keep push banners back until they are over.
  bool _hasHandedOverToResults = false;
};

}  // namespace Game
