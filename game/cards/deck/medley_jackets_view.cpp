/*
 * Fills a fixed row of pictures with song jackets by position and hides any picture without a
 * known song: with 4 pictures and 3 ids the last is hidden, and ids beyond the row are ignored.
 */
#include "game/cards/deck/medley_jackets_view.h"

#include "engine/render/image.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/music/music_master.h"

namespace Game {

REGISTER(MedleyJacketsView, _jackets);

void MedleyJacketsView::SetData(const Array<int>& musicIds) {
  for (int index = 0; index < _jackets.Count(); ++index) {
    const auto music = index < musicIds.Count() ? MusicMaster::GetOrDefault(musicIds[index]) : nullptr;
    _jackets[index]->SetActive(music != nullptr);
    if (music) BindAsync(music->GetTextureAsync(/*forceShow=*/true), _jackets[index]).Forget();
  }
}

}  // namespace Game
