#pragma once

#include <optional>

#include "engine/audio/playback.h"
#include "engine/reactive/subject.h"
#include "game/live/notes/soflan_time_container.h"

namespace Game {

class DJTransitionBase;
class IEffectData;
class SoundEffect;
struct MusicMixMaster;

/// Seconds of the cue that have been mixed; 0 before the sound has started and after it has ended.
float GetTimeFromSamples(const Playback& playback);

/// A DJ's two decks: one plays the song, and the other mixes the next one in. Also counts measures and applies effects.
class SoundManagerBase : public SoflanTimeContainer {
  COMPONENT(SoundManagerBase, SoflanTimeContainer);

 public:
  virtual void Initialize();

  int MeasureIndex() const { return _measureIndex; }
  /// How far the clock is into the measure, from 0 to 1.
  float MeasurePosition() const { return _measurePosition; }
  float MeasureIndexAndPosition() const { return static_cast<float>(_measureIndex) + _measurePosition; }
  /// In seconds. The last measure, which has no end, counts as long as the one before it.
  float MeasureLength() const;

  /// The index of the song that is being left, as the next one becomes audible.
  Observable<int> OnChangingMusic() const { return _onChangingMusic; }
  /// The index of the song that has taken over; also 0 as a medley starts.
  Observable<int> OnChangedMusic() const { return _onChangedMusic; }

  /// When each measure starts on the live clock, ascending.
  Array<float> MeasureTimeList;

  /// While the next song sounds in a mix: how far it is ahead of its place on the bar, in seconds of the output, as
  /// the mixer has played the two; none otherwise.
  std::optional<double> MixAlignmentError() const;

 protected:
  void OnDestroy() override;

  void UpdateMeasurePosition();
  /// Null for no effect. `force` starts the effect afresh although its source is the same.
  void UpdateEffect(const IEffectData* data, bool force);

  /// Starts the main player's cue a little before the section, and fades it in.
  Task<> FadeInAsync(Ref<MusicMixMaster> mix);
  /// Mixes the other player's cue in; it is the main song when this ends.
  Task<> MixAsync(Ref<DJTransitionBase> transition, CancellationToken token = {});
  /// Plays the main song from another place. A mix that was under way begins again.
  void RestartSong(float songTime);
  void PauseSongs(bool isPaused);
  void StopSongs();

  Ref<AudioPlayer> _bgmPlayer;
  Ref<AudioPlayer> _mixPlayer;
  Playback _playback;
  Subject<int> _onChangedMusic;
  /// From the moment the next song is first heard until it has taken over, through any restarts.
  bool _isMixing = false;
  /// The index of the main song.
  int _mixCount = 0;

 private:
  /// False when the mix was interrupted and has to begin again.
  Task<bool> TryMixAsync(Ref<DJTransitionBase> transition, CancellationToken token);
  void SetMainVolume(float volume);
  void HandOver();

  Array<Ref<SoundEffect>> _effects;
  /// Only compared, never read.
  const IEffectData* _currentEffectData = nullptr;
  int _currentEffectType = 0;
  Playback _mixPlayback;
  /// The song that has just given way, while it dies away.
  Playback _fadingPlayback;
  Subject<int> _onChangingMusic;
  bool _isNextSongRunning = false;
  /// The next song's start waits on the output's clock.
  bool _isMixScheduled = false;
  Ref<DJTransitionBase> _transition;
  bool _restartMixFlag = false;
  int _measureIndex = 0;
  float _measurePosition = 0;
};

}  // namespace Game
