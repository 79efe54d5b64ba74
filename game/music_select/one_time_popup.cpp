/*
 * Marks a question as asked before its popup opens, so a second call meanwhile returns true
 * without asking.
 */
#include "game/music_select/one_time_popup.h"

#include "game/ui/popup/message.h"

namespace Game {

Task<bool> OneTimePopup::ShowOkCancelPopupAsync(DefinedGameTextType textType) {
  if (IsDisplayed(textType)) co_return true;
  SetDisplayed(textType);
  co_return co_await ShowConfirmAsync(textType);
}

}  // namespace Game
