#pragma once

#include <optional>

#include "game/live/sound/live_acb_container.h"
#include "game/live/sound/sound_manager_base.h"
#include "shared/objects/chart_data.h"

namespace Game {

class DJSimulatorCharacterManager;
class DJSimulatorDisc;
struct DJButtonConfig;
struct DJSimulatorSetlistMaster;
struct MusicMaster;

/// The endless mix of a DJ simulator run: one song plays, and shortly before its mix point the next one is mixed in on
/// its bar, after which that one plays and a further song is chosen. Also keeps the run's total time and its reward.
class DJSimulatorSoundManager : public SoundManagerBase {
  COMPONENT(DJSimulatorSoundManager, SoundManagerBase);

 public:
  /// A run that lasts this long earns its reward.
  static constexpr float RewardSeconds = 120;

  void Initialize() override;

  /// Emits true once, when a finishing run's last song has stopped.
  Observable<bool> OnFinish() const { return _onFinish.First(); }
  /// The song id and the chart's common data, each time a song becomes the current one; the first included.
  Observable<std::tuple<int, Ref<Shared::ChartCommonData>>> OnFinishMix() const { return _onFinishMix; }
  /// Clicks on either disc while it is idle.
  Observable<> OnClickDisc() const;
  /// A free mix's first song could not be loaded, and nothing plays: the player picks again.
  Observable<> OnFirstSongFailed() const { return _onFirstSongFailed; }
  bool RewardAvailable() const { return _rewardAvailable; }
  bool IsFinishing() const { return _isFinishing; }
  /// Before the first song, 0.
  float TotalTime() const { return _currentMusic ? Time() + _playedTime : 0; }

  /// The songs in their order; the run ends after the last.
  void PlaySetlist(Ref<DJSimulatorSetlistMaster> setlist);
  /// Makes the row the next song; the first song when none plays yet. Dropped while a mix runs. A hidden choice
  /// shows on the next disc only as the mix begins.
  Task<> SetNextMusicAsync(Ref<MusicMixMaster> row, bool hide);
  /// The song's row of the chosen mix section; a song without one is dropped.
  Task<> SetNextMusicAsync(Ref<MusicMaster> music, bool hide);
  /// The best follower of `current` among up to `MostCandidates` drawn at random from `candidates`; none for none.
  static Ref<MusicMixMaster> ChooseFollower(const MusicMixMaster& current, Array<Ref<MusicMixMaster>> candidates);
  static constexpr int MostCandidates = 20;

  /// A cue of one of the sheets: the booth's own for `None`, else the player's live sounds.
  void PlaySE(const std::string& cueName, LiveSECategory category);
  /// The effect button held down, applied to the song every frame; null for none.
  const DJButtonConfig* EffectData = nullptr;

  /// "MM:SS.CC", the minutes padded to four places with blanks; a negative time shows as 0. The text is written from
  /// one buffer that every frame reuses.
  void SetTimeText(Text& text, float seconds);
  static std::string FormatTime(float seconds);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Task<Ref<Shared::ChartData>> LoadChartAsync(const MusicMixMaster& row);
  Task<> MixAsync();
  /// Says why nothing plays and goes on with another song: one picked meanwhile, the set list's next, or else the
  /// player's next pick; a set list with no song left ends the run.
  Task<> OnFirstSongFailedAsync();
  void BecomeCurrent(Ref<Shared::ChartData> chart);
  void TakeNextFromSetlist();
  void ChooseNextAtRandom();
  Array<Ref<MusicMixMaster>> Candidates() const;
  Task<> ShowJacketAsync(Ref<DJSimulatorDisc> disc, Ref<MusicMixMaster> row);
  /// The mix ends after the current song, or with false goes on.
  Task<> EndOrResumeAsync(bool isFinishing);

  Ref<Text> _totalTimeText;
  Ref<Text> _nextTimeText;
  Ref<GameObject> _getRewardObject;
  Ref<Button> _finishMixButton;
  Ref<Button> _restartMixButton;
  Ref<Toggle> _useMiddleSectionToggle;
  Weak<DJSimulatorCharacterManager> _characterManager;
  Ref<DJSimulatorDisc> _currentDisc;
  Ref<DJSimulatorDisc> _nextDisc;
  Ref<AudioPlayer> _sePlayer;
  std::optional<LiveAcbContainer> _seAcb;

  Ref<Shared::ChartData> _currentChartData;
  Ref<MusicMixMaster> _currentMusic;
  Ref<MusicMixMaster> _nextMusic;
  /// Picked while the first song was loading; it follows that song.
  Ref<MusicMixMaster> _firstTempNextMusic;
  /// Of a free mix: played already, the current one included.
  Set<int> _usedMusicIds;
  bool _isSetlist = false;
  std::optional<int> _framesIntoMix;
  /// Ten characters, short enough for a string to hold them without an allocation.
  std::string _timeCharArray = "  00:00.00";
  /// The digits' places in the buffer, rightmost first.
  static constexpr int _timeCharIndices[] = {9, 8, 6, 5, 3, 2, 1, 0};
  static void WriteTime(std::string& buffer, float seconds);
  float _mixBeginTime = std::numeric_limits<float>::max();
  bool _availableMusicChange = true;
  float _playedTime = 0;
  bool _isFinishing = false;
  bool _hasFinished = false;
  bool _rewardAvailable = false;
  Array<Ref<MusicMixMaster>> _setlistMusics;
  Disposable _keepAwake;
  Subject<std::tuple<int, Ref<Shared::ChartCommonData>>> _onFinishMix;
  Subject<bool> _onFinish;
  Subject<> _onFirstSongFailed;
};

}  // namespace Game
