/*
 * Loops a cue by starting it again shortly before its end, so that the fader can blend the two.
 * Play finds the cue before it changes any state, then swaps sheets, arms a per-frame check and
 * starts the player. Stop and Dispose end that check first, since it could start the music again.
 */
#include "pumice/sound/bgm_player.h"

#include "engine/async/frame_loop.h"
#include "engine/audio/audio.h"
#include "pumice/sound/cri_utility.h"

namespace Pumice {

bool BGMPlayer::Play(const CueInfo& cue) {
  const bool isSameSheet = cue.SheetName == _currentCue.SheetName;
  if (GetStatus() != AudioPlayerStatus::Stopped && isSameSheet && cue.Id == _currentCue.Id) return false;

  const auto sheet = CriUtility::GetOrAddAcb(cue.SheetName, cue.EncryptKey);
  const auto found = sheet ? sheet->FindCue(cue.Id) : std::nullopt;
  if (!found) return false;

  if (!isSameSheet) {
    // The outgoing sheet may still be fading, so the one before it goes instead, unless it is the
    // one now wanted: A, B, then A again keeps both.
    if (_prevCueSheetName != cue.SheetName) Audio::RemoveCueSheet(_prevCueSheetName);
    _prevCueSheetName = _currentCue.SheetName;
  }
  _currentCue = cue;

  _loopDisposable.Dispose();
  // A cue of 90000 ms with a fade of 2000 restarts at 88000. One no longer than the fade plays to
  // its full length first.
  if (found->Length > 0) RestartAt(found->Length > _fadeTime ? found->Length - _fadeTime : found->Length);
  _player.SetCue(sheet, cue.Id);
  _playback = _player.Start();
  return true;
}

// Timed by the music itself, so that neither a pause nor the time scale moves the seam.
void BGMPlayer::RestartAt(int64_t milliseconds) {
  _loopDisposable = FrameLoop::Every(Phase::Update).Subscribe([this, milliseconds] {
    if (_playback.TimeSyncedWithAudio() >= milliseconds) _playback = _player.Start();
  });
}

void BGMPlayer::Replay() {
  if (!_currentCue.SheetName.empty()) Play(_currentCue);
}

void BGMPlayer::Stop() {
  _loopDisposable.Dispose();
  _player.Stop();
}

void BGMPlayer::Dispose() {
  _loopDisposable.Dispose();
  _player.StopImmediately();
}

void BGMPlayer::SetVolume(float volume) {
  _player.SetVolume(volume);
  _player.UpdateAll();
}

void BGMPlayer::SetBandpassFilterParameters(float low, float high) {
  _player.SetBandpassFilterParameters(low, high);
  _player.UpdateAll();
}

void BGMPlayer::SetFadeTime(int milliseconds) {
  _fadeTime = milliseconds;
  _player.SetFadeInTime(milliseconds);
  _player.SetFadeOutTime(milliseconds);
}

}  // namespace Pumice
