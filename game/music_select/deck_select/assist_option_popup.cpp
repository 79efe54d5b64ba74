/*
 * Shows the assist settings in a popup whose cancel button discards the edits and whose apply
 * button saves them through the panel.
 */
#include "game/music_select/deck_select/assist_option_popup.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/settings/assist_option.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/settings/live/option_live_assist_panel.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(AssistOptionPopup, _panel);
const Route route = Route::ToPopup<AssistOptionPopup>(Routes::AssistOption.Target);

Task<> AssistOptionPopup::ShowAsync() {
  SetTitle(GameText::ModeSetting);
  // The panel is filled and both buttons are connected before the base shows the popup, as that
  // last wait lasts until it closes.
  co_await _panel->InitializeAsync();
  (co_await AddCancelButtonAsync())->OnClick().Subscribe(this, [] { AssistOption::Discard(); });
  (co_await AddCloseButtonAsync(GameText::Apply, true))->OnClick().Subscribe(this, [this] { _panel->Save(); });
  co_await Base::ShowAsync();
}

}  // namespace Game
