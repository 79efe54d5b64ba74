/*
 * Binds a player to one sheet, which is opened on construction through the shared registry and
 * handed to the player with each cue. Because the registry goes by name, removing a sheet here
 * takes it from every user of that name.
 */
#include "pumice/sound/single_acb_player.h"

#include "engine/audio/audio.h"
#include "pumice/sound/cri_utility.h"

namespace Pumice {

namespace {

/// No name is no sheet: a story without voices has a voice player of none, which reads no file and plays nothing.
Ref<CueSheet> SheetOf(const std::string& name, uint64_t key) {
  return name.empty() ? nullptr : CriUtility::GetOrAddAcb(name, key);
}

}  // namespace

// `_acb` is declared before `_cueSheetName` and so is initialised first, while the argument still
// holds the name. Swapping the two fields would look up a moved-from string.
SingleAcbPlayerBase::SingleAcbPlayerBase(std::string cueSheetName, uint64_t key)
    : _acb(SheetOf(cueSheetName, key)), _cueSheetName(std::move(cueSheetName)) {}

void SingleAcbPlayerBase::SetVolume(float volume) {
  _player.SetVolume(volume);
  _player.UpdateAll();
}

void SingleAcbPlayerBase::ReloadAcb(uint64_t key) {
  // GetOrAddAcb returns a registered sheet without touching the file, so the old one has to go
  // first.
  Audio::RemoveCueSheet(_cueSheetName);
  _acb = SheetOf(_cueSheetName, key);
}

void SingleAcbPlayerBase::Dispose() { Audio::RemoveCueSheet(_cueSheetName); }

SEPlayer::SEPlayer(std::string cueSheetName, uint64_t key) : SingleAcbPlayer(std::move(cueSheetName), key) {
  _player.AttachFader();
}

void SEPlayer::SetFadeTime(int milliseconds) {
  _fadeTime = milliseconds;
  _player.SetFadeInTime(milliseconds);
  _player.SetFadeOutTime(milliseconds);
}

VoicePlayer::VoicePlayer(std::string cueSheetName, uint64_t key) : SingleAcbPlayer(std::move(cueSheetName), key) {
  _player.EnableLevelMeter();
}

Playback VoicePlayer::Play(std::string_view cueName) {
  Stop();
  return SingleAcbPlayer::Play(cueName);
}

}  // namespace Pumice
