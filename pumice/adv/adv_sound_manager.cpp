/*
 * Routes a story's playback requests to separate players for voices, backlog voices, effects and
 * music, looking up script names in the ADV tables on the way. Volumes come from ADVPlayParams:
 * the constructor subscribes to them, and a change is passed on to the players and, for voices, to
 * the registered character controllers too. A name without a table entry is used as it stands, so
 * the tables have to be loaded before a mapped name is played.
 */
#include "pumice/adv/adv_sound_manager.h"

#include "engine/core/errors.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/single_acb_player.h"

namespace Pumice::ADV {

ADVSoundManager::ADVSoundManager(const std::string& voiceCueSheetName)
    : _voiceCueSheetName(voiceCueSheetName.empty()
                             ? std::string()
                             : std::string(ADVFolderPath::VoiceFolderPath) + "/" + voiceCueSheetName) {
  // With an empty sheet name both voice players stay null, which is why their uses are guarded;
  // PlayVoice then returns a default Playback.
  if (!voiceCueSheetName.empty()) {
    _voicePlayer = New<Pumice::VoicePlayer>(_voiceCueSheetName);
    _logVoicePlayer = New<Pumice::SingleAcbPlayer>(_voiceCueSheetName);
  }
  _sePlayer = New<Pumice::SEPlayer>(std::string(ADVFolderPath::SEFolderPath) + "/AdvSE");
  ADVPlayParams& params = ADVPlayParams::Instance();
  _bgmPlayer = params.BgmPlayer ? params.BgmPlayer : New<Pumice::BGMPlayer>();
  // The callbacks hold a bare `this` and use the effect and music players without a null test, so
  // both players must exist by now and the subscriptions must end in OnDestroy.
  _disposables.push_back(params.VoiceVolume.Subscribe([this](float volume) { UpdateVoiceVolume(volume); }));
  _disposables.push_back(params.SeVolume.Subscribe([this](float volume) { UpdateSeVolume(volume); }));
  _disposables.push_back(params.BgmVolume.Subscribe([this](float volume) { UpdateBgmVolume(volume); }));
  if (const auto& user = params.UserConfig) {
    params.VoiceVolume.SetValue(user->VoiceVolume);
    params.SeVolume.SetValue(user->SeVolume);
    params.BgmVolume.SetValue(user->BgmVolume);
  }
  // Read once: a later change of the config does not reach this manager.
  _defaultBgmFadeTime = params.Config.DefaultBgmFadeTime;
  _defaultSeFadeTime = params.Config.DefaultSeFadeTime;
}

ADVSoundManager::~ADVSoundManager() { OnDestroy(); }

Playback ADVSoundManager::PlayVoice(const std::string& cueName) {
  return _voicePlayer ? _voicePlayer->Play(cueName) : Playback();
}

void ADVSoundManager::StopVoice() {
  if (_voicePlayer) _voicePlayer->Stop();
}

Playback ADVSoundManager::PlayLogVoice(const std::string& cueName) {
  return _logVoicePlayer ? _logVoicePlayer->Play(cueName) : Playback();
}

void ADVSoundManager::StopLogVoice() {
  if (_logVoicePlayer) _logVoicePlayer->Stop();
}

void ADVSoundManager::StopCharacterVoices() {
  for (const auto& [name, controller] : _characterVoices) controller->StopVoice();
}

void ADVSoundManager::StopAllVoices() {
  StopCharacterVoices();
  StopVoice();
  StopLogVoice();
}

void ADVSoundManager::SetBGMFadeTime(std::optional<float> seconds) {
  // Seconds become whole milliseconds, with the rest cut off: 1.5 gives 1500.
  _bgmPlayer->SetFadeTime(static_cast<int>(seconds.value_or(_defaultBgmFadeTime) * 1000));
}

void ADVSoundManager::PlayBGM(const std::string& name) {
  // A trailing number in parentheses is the cue: "song(3)" plays cue 3 of sheet "song". The first
  // group is greedy, so "a(1)(2)" means cue 2 of "a(1)".
  static const Pattern withCue(R"(^(.*)\(([0-9]+)\)$)");
  const std::string sheet = ADVTable::BGM.GetValueOrDefault(name, name);
  if (const auto match = withCue.Match(sheet)) {
    const auto cue = TryParseInt(match->Groups[2]);
    // The pattern admits digits only, so what can still fail here is a number out of range.
    if (!cue) throw FormatError("BGMのキュー番号が大きすぎます: " + sheet);
    _bgmPlayer->Play(match->Groups[1], *cue);
    return;
  }
  // A plain name plays cue 0 of a sheet in the music folder; the form with a cue passes its sheet
  // on without that folder.
  _bgmPlayer->Play(std::string(ADVFolderPath::BGMFolderPath) + "/" + sheet, 0);
}

void ADVSoundManager::PlayBGM(const std::string& cueSheetName, int cueId) {
  _bgmPlayer->Play(ADVTable::BGM.GetValueOrDefault(cueSheetName, cueSheetName), cueId);
}

void ADVSoundManager::StopBGM() { _bgmPlayer->Stop(); }

void ADVSoundManager::SetSEFadeTime(std::optional<float> seconds) {
  _sePlayer->SetFadeTime(static_cast<int>(seconds.value_or(_defaultSeFadeTime) * 1000));
}

Playback ADVSoundManager::PlaySE(const std::string& cueName) {
  return _sePlayer->Play(ADVTable::SE.GetValueOrDefault(cueName, cueName));
}

Playback ADVSoundManager::PlayLoopSE(const std::string& cueName) { return _sePlayer->Play(cueName, true); }

void ADVSoundManager::StopSE() { _sePlayer->Stop(); }

void ADVSoundManager::UpdateVoiceVolume(float volume) {
  if (_voicePlayer) _voicePlayer->SetVolume(volume);
  if (_logVoicePlayer) _logVoicePlayer->SetVolume(volume);
  for (const auto& [name, controller] : _characterVoices) controller->SetVolume(volume);
}

void ADVSoundManager::UpdateSeVolume(float volume) { _sePlayer->SetVolume(volume); }

void ADVSoundManager::UpdateBgmVolume(float volume) { _bgmPlayer->SetVolume(volume); }

void ADVSoundManager::TogglePause(bool isPause) {
  _sePlayer->TogglePause(isPause);
  for (const auto& [name, controller] : _characterVoices) controller->TogglePause(isPause);
  _bgmPlayer->TogglePause(isPause);
  if (_voicePlayer) _voicePlayer->TogglePause(isPause);
  if (_logVoicePlayer) _logVoicePlayer->TogglePause(isPause);
}

void ADVSoundManager::AddCharacterVoiceController(const std::string& characterName,
                                                  Pumice::IVoiceController* controller) {
  // The pointer is not owned. A controller has to be removed before it is destroyed, because
  // volume, pause and stop calls go through the whole map.
  _characterVoices.Set(characterName, controller);
  // A controller that joins late has missed earlier volume changes, so it gets the current value
  // at once.
  controller->SetVolume(ADVPlayParams::Instance().VoiceVolume.Value());
}

bool ADVSoundManager::RemoveCharacterVoiceController(const std::string& characterName) {
  return _characterVoices.Remove(characterName);
}

Pumice::IVoiceController* ADVSoundManager::GetCharacterVoiceController(const std::string& characterName) const {
  return _characterVoices.GetValueOrDefault(characterName);
}

void ADVSoundManager::OnDestroy() {
  // The destructor calls this again after an explicit call; the flag makes the second call do
  // nothing.
  if (std::exchange(_isDestroyed, true)) return;
  // Subscriptions go first, so that no volume change reaches a player that is already disposed of.
  _disposables.clear();
  _sePlayer->Stop();
  // Must come before the map is cleared: StopCharacterVoices walks it and would find nobody to
  // stop.
  StopAllVoices();
  _characterVoices.Clear();
  _sePlayer->Dispose();
  if (_voicePlayer) _voicePlayer->Dispose();
  if (_logVoicePlayer) _logVoicePlayer->Dispose();
}

}  // namespace Pumice::ADV
