#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/ref.h"

namespace Engine {

struct PlaybackState;

enum class PlaybackStatus { Preparing, Playing, Removed };

/// A handle on one start of a cue. It may be copied and kept for ever; an empty one reads as removed.
class Playback {
 public:
  PlaybackStatus Status() const;
  /// Whether the sound has ended, has been stopped or could not be played.
  bool IsRemoved() const { return Status() == PlaybackStatus::Removed; }

  /// Fades out if its player had a fade-out time when it started.
  void Stop() const;
  /// Fades out over that long, whatever its player says, and then stops. A paused playback stops at once.
  void FadeOut(int milliseconds) const;
  void Pause(bool pause = true) const;
  void Resume() const { Pause(false); }
  bool IsPaused() const;

  /// The place in the cue that is being heard at this instant, in seconds from the cue's top; in the time-stretch pool,
  /// `AudioPlayer::TimeStretchLatencyMs` ahead of it. It is smooth, never runs backwards, goes on rising through a loop
  /// and keeps its last value once the playback is removed.
  double Time() const;
  /// `Time` in whole milliseconds.
  int64_t TimeSyncedWithAudio() const;
  /// The same position as far as it has been mixed, in frames at `AudioSampleRate`; nothing while the playback is
  /// preparing and once it is removed.
  std::optional<int64_t> PlayedSamples() const;

 private:
  friend class AudioPlayer;

  Ref<PlaybackState> _state;
};

}  // namespace Engine
