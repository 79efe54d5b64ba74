/*
 * Plays one song into the next around their transition. PlayAsync silences the background music,
 * starts the previous song shortly before the transition, lets the base class mix, and fades out
 * after a short tail.
 */
#include "game/music_select/medley/mix_test_sound_manager.h"

#include "engine/audio/audio_player.h"
#include "game/app/sound/sound_player.h"
#include "game/live/sound/dj_transition.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "pumice/helpers/task_helper.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"

namespace Game {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float LeadSeconds = 3;
constexpr float TailSeconds = 2.5f;

Task<Ref<CueSheet>> LoadSongAsync(Ref<MusicMaster> music, CancellationToken token) {
  const uint64_t key = co_await music->GetEncryptKeyAsync(token);
  co_return CriUtility::GetOrAddAcb(music->MusicFileName(), key);
}

}  // namespace

REGISTER(MixTestSoundManager);

Task<> MixTestSoundManager::PlayAsync(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next, CancellationToken token) {
  if (!_bgmPlayer) Initialize();
  // Declared before the first wait, so the songs stop on cancellation and errors too.
  const Disposable silence([this] { StopSongs(); });
  SoundPlayer::BGM()->Stop();
  co_await Delay(FadeSeconds, token);

  const auto transition = DJTransitionBuilder::Create(previous, next);
  _bgmPlayer->SetCue(co_await LoadSongAsync(previous->Music(), token), 0);
  // In milliseconds, and not before the song's beginning: a transition at 60 s starts playback at
  // 57000, one at 2 s at 0.
  _bgmPlayer->SetStartTime(TruncateToLong(std::max(transition->TransitionStartTime() - LeadSeconds, 0.0f) * 1000));
  // Loaded before playback starts, so no loading falls between the start and the mix.
  _mixPlayer->SetCue(co_await LoadSongAsync(next->Music(), token), 0);
  _playback = SoundPlayer::PlayWithTimeStretch(*_bgmPlayer);

  FadeAsync(0, 1, token).Forget();
  co_await MixAsync(transition, token);
  co_await Delay(TailSeconds, token);
  co_await FadeAsync(1, 0, token);
}

Task<> MixTestSoundManager::FadeAsync(float from, float to, CancellationToken token) {
  const auto apply = [this, from, to](float progress) {
    _bgmPlayer->SetVolume(Lerp(from, to, progress));
    // A playing sound takes on the new volume only through Update.
    _bgmPlayer->Update(_playback);
  };
  co_await SetIntervalAsync(FadeSeconds, apply, token);
}

}  // namespace Game
