#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio_player.h"
#include "pumice/prelude.h"

namespace Pumice {

/// A player bound to one cue sheet. When the sheet cannot be read it plays nothing. Its sounds stop when it goes away.
class SingleAcbPlayerBase : public RefCounted {
 public:
  explicit SingleAcbPlayerBase(std::string cueSheetName, uint64_t key = 0);

  void SetVolume(float volume);
  void TogglePause(bool isPause) { _player.Pause(isPause); }
  void Stop() { _player.Stop(); }

  /// Reads the sheet again, since a download may have replaced it.
  void ReloadAcb(uint64_t key = 0);
  /// Removes the sheet, also for anyone else who uses it.
  void Dispose();

 protected:
  template <class Cue>
  Playback PlayCue(Cue cue, bool loop) {
    _player.SetCue(_acb, cue);
    _player.SetLoop(loop);
    return _player.Start();
  }
  template <class Cue>
  bool HasCue(Cue cue) const {
    return _acb && _acb->FindCue(cue);
  }

  AudioPlayer _player;

 private:
  Ref<CueSheet> _acb;
  std::string _cueSheetName;
};

/// Plays a sheet's cues by name.
class SingleAcbPlayer : public SingleAcbPlayerBase {
 public:
  using SingleAcbPlayerBase::SingleAcbPlayerBase;

  Playback Play(std::string_view cueName, bool loop = false) { return PlayCue(cueName, loop); }
  bool Exists(std::string_view cueName) const { return HasCue(cueName); }
};

/// Plays a sheet's cues by an enumeration of their numbers.
template <class Cue>
class SingleAcbPlayerOf : public SingleAcbPlayerBase {
 public:
  using SingleAcbPlayerBase::SingleAcbPlayerBase;

  Playback Play(Cue cue, bool loop = false) { return PlayCue(static_cast<int>(cue), loop); }
  bool Exists(Cue cue) const { return HasCue(static_cast<int>(cue)); }
};

/// Sound effects that fade in and out.
class SEPlayer : public SingleAcbPlayer {
 public:
  explicit SEPlayer(std::string cueSheetName, uint64_t key = 0);

  /// In milliseconds.
  float FadeTime() const { return static_cast<float>(_fadeTime); }
  void SetFadeTime(int milliseconds);

 private:
  int _fadeTime = 0;
};

/// Voices, one at a time.
class VoicePlayer : public SingleAcbPlayer {
 public:
  explicit VoicePlayer(std::string cueSheetName, uint64_t key = 0);

  Playback Play(std::string_view cueName);
  /// The present loudness, for lip sync.
  float GetRms() const { return _player.Rms(); }
};

}  // namespace Pumice
