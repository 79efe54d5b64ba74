/*
 * Shows one honor in a popup that opens with its description already in place.
 */
#include "game/ui/card/honor_popup.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

REGISTER(HonorPopup, _icon, _text);

Task<> HonorPopup::ShowAsync(Ref<HonorMaster> honor) {
  SetTitle(GameText::HonorDetail);
  // Not awaited, so a slow picture does not hold back the popup.
  BindAsync(honor->GetTextureAsync(), _icon).Forget();
  _text->SetText(honor->Description);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
