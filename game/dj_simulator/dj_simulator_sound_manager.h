#pragma once

#include "game/live/sound/sound_manager_base.h"
#include "shared/objects/chart_data.h"

namespace Game {

struct DJSimulatorSetlistMaster;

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
  bool RewardAvailable() const { return _rewardAvailable; }
  bool IsFinishing() const { return _isFinishing; }
  /// Before the first song, 0.
  float TotalTime() const { return _currentMusic ? Time() + _playedTime : 0; }

  /// The songs in their order; the run ends after the last.
  void PlaySetlist(Ref<DJSimulatorSetlistMaster> setlist);
  /// Makes the row the next song; the first song when none plays yet. Dropped while a mix runs.
  Task<> SetNextMusicAsync(Ref<MusicMixMaster> row, bool hide);

  /// "MM:SS.CC", the minutes padded to four places with blanks; a negative time shows as 0.
  static void SetTimeText(Text& text, float seconds);
  static std::string FormatTime(float seconds);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Task<Ref<Shared::ChartData>> LoadChartAsync(const MusicMixMaster& row);
  Task<> MixAsync();
  void BecomeCurrent(Ref<Shared::ChartData> chart);
  void TakeNextFromSetlist();
  /// The mix ends after the current song, or with false goes on.
  Task<> EndOrResumeAsync(bool isFinishing);

  Ref<Text> _totalTimeText;
  Ref<Text> _nextTimeText;
  Ref<GameObject> _getRewardObject;
  Ref<Button> _finishMixButton;
  Ref<Button> _restartMixButton;

  Ref<Shared::ChartData> _currentChartData;
  Ref<MusicMixMaster> _currentMusic;
  Ref<MusicMixMaster> _nextMusic;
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
};

}  // namespace Game
