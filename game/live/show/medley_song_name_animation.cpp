/*
 * Fills the banner with a song's name and jacket, plays its animation once and then hides it,
 * counting the calls so that overlapping ones don't disturb each other.
 */
#include "game/live/show/medley_song_name_animation.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/music/music_master.h"

namespace Game {

REGISTER(MedleySongNameAnimation, _musicName, _jacketImage, _songNameAnimation);

Task<> MedleySongNameAnimation::PlayAsync(Ref<MusicMaster> music) {
  const int play = ++_playCount;
  _musicName->SetText(music->GetNameOrHiddenString());
  // Not awaited, so the banner starts at once and the jacket appears when it has loaded.
  BindAsync(music->GetTextureAsync(true), _jacketImage).Forget();
  SetActive(true);
  co_await _songNameAnimation->PlayAsync();
  // If call 2 starts while call 1 is waiting, the count is 2 and call 1 leaves the banner on for
  // call 2 to hide.
  if (play == _playCount) SetActive(false);
}

}  // namespace Game
