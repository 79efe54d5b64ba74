/*
 * Plays the unlocking of a song as one fixed sequence: the lock arrives, a tap breaks it, the song
 * is revealed and a last tap ends it. The background music is stopped at the start and not resumed
 * here.
 */
#include "game/home/announcements/music_unlock_animation_module.h"

#include "engine/animation/playable_director.h"
#include "engine/input/input.h"
#include "game/app/sound/sound_player.h"
#include "game/home/announcements/new_release_views.h"
#include "game/masters/music/music_master.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/single_acb_player.h"

namespace Game {

REGISTER(MusicUnlockAnimationModule, _animations, _releaseAnimation, _tapPrompt);

Task<> MusicUnlockAnimationModule::PlayAsync(Ref<MusicMaster> music) {
  SoundPlayer::BGM()->Stop();
  // Begun here and awaited only after both animations, so the load can overlap them.
  const auto jacketLoad = music->GetTextureAsync();
  const Ref<PlayableDirector> arrival = _animations[0];
  const Ref<PlayableDirector> unlock = _animations[1];

  SoundPlayer::Play(OutgameSE::MusicUnlockTap1);
  co_await arrival->PlayAsync();
  co_await WaitForTapAsync();
  // Hidden only after the tap, so the locked record stays in view while the prompt waits.
  arrival->SetActive(false);

  // Cuts off what is left of the arrival's sound before the tap's own two sounds begin.
  SoundPlayer::SE()->Stop();
  SoundPlayer::Play(OutgameSE::OK);
  SoundPlayer::Play(OutgameSE::MusicUnlockTap2);
  unlock->SetActive(true);
  co_await unlock->PlayAsync();
  unlock->SetActive(false);

  const Ref<Texture> jacket = co_await jacketLoad;
  _releaseAnimation->SetActive(true);
  co_await _releaseAnimation->PlayAsync({music, jacket});
  co_await WaitForTapAsync();
}

Task<> MusicUnlockAnimationModule::WaitForTapAsync() {
  _tapPrompt->SetActive(true);
  co_await WaitUntil(&Input::PrimaryDown);
  _tapPrompt->SetActive(false);
}

}  // namespace Game
