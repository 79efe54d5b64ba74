/*
 * Draws a medley slot as filled or empty and gives its taps their sound. SetData alone switches
 * between the two states.
 */
#include "game/music_select/medley/medley_music_select_cell.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/music_master.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(MedleyMusicSelectCell, _button, _deleteButton, _addIcon, _jacketImage, _musicName, _difficulties);

Observable<> MedleyMusicSelectCell::OnClick() const { return AddSE(_button->OnClick()); }

Observable<> MedleyMusicSelectCell::OnDelete() const { return AddSE(_deleteButton->OnClick()); }

void MedleyMusicSelectCell::SetData(const Ref<MusicMaster>& music) {
  for (const ObjectRef& part : Array<ObjectRef>{_jacketImage, _deleteButton, _difficulties, _musicName}) {
    part->SetActive(music != nullptr);
  }
  // The reverse of the parts above, so an empty slot shows the icon in their place.
  _addIcon->SetActive(!music);
  if (!music) return;
  _musicName->SetText(music->Name);
  _musicName->Play();
  _difficulties->SetData(music);
  // Not awaited: name and difficulties appear at once, and the jacket follows when its texture has
  // loaded.
  BindAsync(music->GetTextureAsync(), _jacketImage).Forget();
}

}  // namespace Game
