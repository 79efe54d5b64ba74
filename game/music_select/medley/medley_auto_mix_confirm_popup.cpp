/*
 * Fills in the proposed songs by position, shows the popup, and turns the first click on either
 * button into the answer. The jackets load on their own, so the popup does not wait for them.
 */
#include "game/music_select/medley/medley_auto_mix_confirm_popup.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(MedleyAutoMixConfirmPopup, _jackets, _texts);

Task<bool> MedleyAutoMixConfirmPopup::ShowAsync(Array<Ref<MusicMaster>> musics) {
  SetTitle(GameText::AutoMix);
  // Song, jacket and text share one index, so there must be a jacket and a text for each song
  // passed in.
  for (int index = 0; index < musics.Count(); ++index) {
    BindAsync(musics[index]->GetTextureAsync(), _jackets[index]).Forget();
    _texts[index]->SetText(musics[index]->Name);
  }
  const auto cancel = co_await AddCancelButtonAsync();
  const auto ok = co_await AddOKButtonAsync(true);
  const auto answer = WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  // The answer is the position in `WhenAny`: 0 for cancel, 1 for OK.
  co_return co_await answer == 1;
}

}  // namespace Game
