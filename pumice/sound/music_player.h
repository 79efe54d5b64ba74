#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/audio/audio_player.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Plays a song and keeps a clock that follows what the player hears and never runs backwards.
class MusicPlayer : public RefCounted {
 public:
  /// Ends when the song has ended or been stopped. Times are in seconds.
  Task<> Play(std::string sheetName, int id = 0, float startTime = 0, uint64_t key = 0);
  void Stop() { _playback.Stop(); }

  /// `Time` as a fraction of the song.
  float NormalizedTime() const;

  float Time = 0;
  /// How far the clock trails the sound.
  float Latency = 0;

 protected:
  virtual void OnUpdate();

 private:
  AudioPlayer _player;
  Playback _playback;
  float _length = 0;
};

}  // namespace Pumice
