/*
 * Gives settings panels a help button and a stream that reports changes of the assist settings.
 */
#include "game/settings/option_panel_base.h"

#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"

namespace Game {

REGISTER(OptionPanelBase);

void OptionPanelBase::SetInfoButton(const Ref<Button>& button, std::string help) {
  AddSE(button->OnClick()).Subscribe(this, [help] {
    return Popup(GameText::Help).ShowOkPopupAsync(help, GameText::Close);
  });
}

Observable<> OptionPanelBase::ObserveAssists() const {
  // The record is fetched anew for each reading. A change in either half of the pair notifies, and
  // AsUnit drops the value.
  return Observe([] {
           const auto assist = AssistOption::Current();
           return std::pair(assist->StatusCode(), assist->IsSimpleMode);
         })
      .AsUnit();
}

}  // namespace Game
