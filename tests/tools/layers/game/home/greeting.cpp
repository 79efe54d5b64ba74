/*
 * Shows OK popups and waits for them; Ask returns its popup's task instead.
 */
#include "game/ui/popup/popup.h"

Task<> Greet() { co_await Popup().ShowOkPopupAsync("Hello"); }
Task<bool> Ask() {
  return Popup()
      .ShowOkCancelPopupAsync("Sure?");
}
Task<> Titled() { co_await Popup("Title").ShowOkPopupAsync("Fine"); }
