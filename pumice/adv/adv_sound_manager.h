#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/core/disposable.h"
#include "engine/core/map.h"
#include "pumice/prelude.h"
#include "pumice/sound/voice_controller.h"

namespace Pumice {
class BGMPlayer;
class SEPlayer;
class SingleAcbPlayer;
class VoicePlayer;
}  // namespace Pumice

namespace Pumice::ADV {

/// The sound of one story: its music (on the app's player when the host hands one in), its effects on the sheet
/// "adv/se/AdvSE", its voices and the backlog's replays on the episode's voice sheet, and the voices of its animated
/// characters, which follow the voice volume, pauses and stops.
class ADVSoundManager : public RefCounted {
 public:
  /// An empty sheet name leaves the story without voices.
  explicit ADVSoundManager(const std::string& voiceCueSheetName);
  ~ADVSoundManager() override;

  float DefaultBgmFadeTime() const { return _defaultBgmFadeTime; }
  float DefaultSeFadeTime() const { return _defaultSeFadeTime; }
  const std::string& VoiceCueSheetName() const { return _voiceCueSheetName; }

  Playback PlayVoice(const std::string& cueName);
  void StopVoice();
  Playback PlayLogVoice(const std::string& cueName);
  void StopLogVoice();
  void StopCharacterVoices();
  void StopAllVoices();

  /// Seconds; none for the default.
  void SetBGMFadeTime(std::optional<float> seconds);
  /// By its script name, which the table may map to a sheet or to "sheet(cue)".
  void PlayBGM(const std::string& name);
  void PlayBGM(const std::string& cueSheetName, int cueId);
  void StopBGM();

  void SetSEFadeTime(std::optional<float> seconds);
  Playback PlaySE(const std::string& cueName);
  Playback PlayLoopSE(const std::string& cueName);
  void StopSE();

  void UpdateVoiceVolume(float volume);
  void UpdateSeVolume(float volume);
  void UpdateBgmVolume(float volume);
  void TogglePause(bool isPause);

  void AddCharacterVoiceController(const std::string& characterName, Pumice::IVoiceController* controller);
  bool RemoveCharacterVoiceController(const std::string& characterName);
  Pumice::IVoiceController* GetCharacterVoiceController(const std::string& characterName) const;

  /// Stops and lets go of everything but the music, which plays on for the host to decide.
  void OnDestroy();

 private:
  std::string _voiceCueSheetName;
  Ref<Pumice::VoicePlayer> _voicePlayer;
  Ref<Pumice::SingleAcbPlayer> _logVoicePlayer;
  Ref<Pumice::SEPlayer> _sePlayer;
  Ref<Pumice::BGMPlayer> _bgmPlayer;
  Map<std::string, Pumice::IVoiceController*> _characterVoices;
  std::vector<Disposable> _disposables;
  float _defaultBgmFadeTime = 1;
  float _defaultSeFadeTime = 0;
  bool _isDestroyed = false;
};

}  // namespace Pumice::ADV
