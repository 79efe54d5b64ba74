#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/cue_sheet.h"
#include "engine/audio/mixer/voice_settings.h"
#include "engine/audio/playback.h"

namespace Engine {

class AudioStream;

enum class AudioPlayerStatus { Stopped, Preparing, Playing, PlayEnded, Error };

enum class FilterType { Off, LowPass, HighPass };

/// Starts sounds with the settings that it holds; its playbacks may overlap. A setting applies to later starts, and to
/// running playbacks on `Update` or `UpdateAll`. A player that goes away stops its playbacks. Main thread only.
///
///     player->SetCue(sheet, 0);
///     player->SetStartTime(12000);
///     const Playback song = player->Start();
class AudioPlayer : public RefCounted {
 public:
  /// The voice pool in which `SetTimeStretchRatio` works.
  static constexpr int TimeStretchPoolId = 1;
  /// A playback of that pool is heard exactly this long after the time that it reports.
  static constexpr int TimeStretchLatencyMs = 66;

  AudioPlayer() = default;
  AudioPlayer(const AudioPlayer&) = delete;
  ~AudioPlayer() override;

  // What the next start plays. An empty sheet or a missing cue plays nothing.
  void SetCue(const Ref<CueSheet>& sheet, int id);
  void SetCue(const Ref<CueSheet>& sheet, std::string_view name);
  /// A stream belongs to no category.
  void SetStream(const Ref<AudioStream>& stream);
  /// Repeats a cue that has no loop points of its own.
  void SetLoop(bool loop) { _loops = loop; }
  /// A time before the cue's top counts as 0.
  void SetStartTime(int64_t milliseconds);
  void SetPreDelayTime(float milliseconds);
  void SetVoicePoolIdentifier(int pool) { _voicePool = pool; }

  /// From now on a start fades out what the player is playing while it fades in, and `Stop` fades out.
  void AttachFader() { _hasFader = true; }
  void SetFadeInTime(int milliseconds);
  void SetFadeOutTime(int milliseconds);

  // Settings that running playbacks can follow.
  void SetVolume(float volume);
  /// In degrees, from -90 (left) to 90 (right).
  void SetPanAngle(float degrees);
  /// Playing time relative to the source, from 0.25 to 4: 1.25 is slower. The pitch stays.
  void SetTimeStretchRatio(float ratio);
  /// Cut-offs run from 0 to 1 over the octaves from 24 Hz to 24 kHz; 0 and 1 pass the full band.
  void SetBandpassFilterParameters(float low, float high);
  void SetBiquadFilterParameters(FilterType type, float frequency, float gain, float q);
  /// The send to "MasterOut" starts at 1 and every other at 0. See `Audio` for the buses.
  void SetBusSendLevel(std::string_view bus, float level);
  /// Puts sends, filters, stretch and pan back to their defaults. The cue, volume, start time and pool stay.
  void ResetParameters();

  void Update(const Playback& playback) const;
  void UpdateAll() const;

  /// When the cue cannot be played the playback is removed from the start and the status is `Error`.
  Playback Start();
  /// Starts a cue so that it is heard `seconds` after the moment being heard now, to the frame. What the mixer has
  /// passed already sounds from its next block, as with `Start`.
  Playback StartIn(double seconds);
  void Stop();
  /// Stops at once, whatever the fader says.
  void StopImmediately();
  /// Also holds playbacks that start while the player is paused.
  void Pause(bool pause = true);
  void Resume() { Pause(false); }
  bool IsPaused() const { return _isPaused; }
  AudioPlayerStatus Status() const;

  /// Turns `Rms` on.
  void EnableLevelMeter();
  /// The loudness of the left channel before any volume, so that lips also move with the sound turned down.
  float Rms() const;

 private:
  int64_t FadeOutFrames() const { return _hasFader ? _fadeOutFrames : 0; }
  Playback Start(std::optional<int64_t> outputStartFrame);

  Ref<CueSheet> _sheet;
  std::optional<CueInfo> _cue;
  Ref<AudioStream> _stream;
  VoiceSettings _settings;
  int64_t _startFrame = 0;
  int64_t _preDelayFrames = 0;
  int64_t _fadeInFrames = 0;
  int64_t _fadeOutFrames = 0;
  int _voicePool = 0;
  bool _loops = false;
  bool _hasFader = false;
  bool _isPaused = false;
  AudioPlayerStatus _status = AudioPlayerStatus::Stopped;
  std::vector<Playback> _playbacks;
};

}  // namespace Engine
