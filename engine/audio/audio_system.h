#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/cue_sheet.h"
#include "engine/audio/mixer/mixer.h"

namespace Engine {

class AudioOutput;
class ClipDecoder;

/// The main thread's side of a voice. It owns what the voice reads, so that the audio thread never frees anything.
struct PlaybackState : RefCounted {
  void SendControl();
  void Stop(int64_t fadeFrames);
  double PositionAt(double outputFrame) const;
  double HeardPosition();

  Ref<CueSheet> Sheet;
  std::shared_ptr<AudioClip> Clip;
  Ref<AudioStream> Stream;
  VoiceControl Control;
  int64_t FadeOutFrames = 0;
  /// How far the reported position runs ahead of the sound.
  int64_t LeadFrames = 0;

  Voice* AssignedVoice = nullptr;
  double LastPosition = 0;
  bool IsRemoved = false;
};

/// The state behind `Audio`, the players and their playbacks. Private to this folder.
class AudioSystem {
 public:
  /// Never destroyed, since players with static storage outlive any order of destruction.
  static AudioSystem& Instance();

  void OpenDevice();
  void CloseDevice();
  bool HasDevice() const;
  void Advance(double seconds, std::vector<AudioFrame>* output);
  double HeardFrame();

  /// Gives the playback a voice; false when none is free.
  bool Play(const Ref<PlaybackState>& playback, VoiceSource source);
  void StopPlaybacksOf(const CueSheet& sheet);
  void Reset();

  std::unique_ptr<Mixer> Mixing = std::make_unique<Mixer>();
  std::map<std::string, Ref<CueSheet>, std::less<>> Sheets;

 private:
  AudioSystem();
  ~AudioSystem();

  void Retire(Ref<PlaybackState>& playback);
  void RetireAll();

  std::array<Ref<PlaybackState>, Mixer::VoiceCount> _playbacks;
  std::unique_ptr<AudioOutput> _output;
  std::unique_ptr<ClipDecoder> _decoder;
  double _virtualFrame = 0;
};

}  // namespace Engine
