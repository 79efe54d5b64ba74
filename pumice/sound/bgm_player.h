#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/core/enum.h"
#include "engine/reactive/observable.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Background music: each change cross-fades, and so does the end of a cue into its beginning. It keeps the current
/// cue sheet and the one before it, which may still be fading out.
class BGMPlayer : public RefCounted {
 public:
  struct CueInfo {
    std::string SheetName;
    int Id = 0;
    uint64_t EncryptKey = 0;
  };

  BGMPlayer() { _player.AttachFader(); }

  /// False when that cue is already playing or does not exist; what plays then plays on.
  bool Play(const CueInfo& cue);
  bool Play(const std::string& sheetName, int id = 0, uint64_t key = 0) { return Play(CueInfo{sheetName, id, key}); }
  /// Starts the current cue again if it has been stopped.
  void Replay();
  void Stop();
  void TogglePause(bool isPause) { _player.Pause(isPause); }
  /// Stops without a fade.
  void Dispose();

  AudioPlayerStatus GetStatus() const { return _player.Status(); }
  const CueInfo& CurrentCue() const { return _currentCue; }

  void SetVolume(float volume);
  /// From 0 to 1; 0 and 1 pass the full band.
  void SetBandpassFilterParameters(float low, float high);
  /// In milliseconds.
  float FadeTime() const { return static_cast<float>(_fadeTime); }
  void SetFadeTime(int milliseconds);

 private:
  void RestartAt(int64_t milliseconds);

  AudioPlayer _player;
  Playback _playback;
  CueInfo _currentCue;
  std::string _prevCueSheetName;
  int _fadeTime = 0;
  Subscription _loopDisposable;
};

/// Background music whose sheets are named by an enumeration.
template <class Sheet>
class BGMPlayerOf : public BGMPlayer {
 public:
  using BGMPlayer::Play;
  bool Play(Sheet sheet, int id = 0) { return Play(ToString(sheet), id); }
};

}  // namespace Pumice
