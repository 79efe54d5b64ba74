#pragma once

#include "game/app/sound/outgame_se.h"
#include "game/prelude.h"
#include "pumice/popup/popup_content_base.h"

namespace Game {

class BuyButtonElement;
struct ExchangeMaster;

/// Base of the game's popups. A subclass has a `ShowAsync` of its own that fills the view, sets the title, adds the
/// bottom buttons (the one that cancels first) and then awaits `Base::ShowAsync()`.
class ZVNPopupContentBase : public PopupContentBase {
  COMPONENT(ZVNPopupContentBase, PopupContentBase);

 public:
  void SetTitle(std::string title);

  /// Gives the back key to the first bottom button, or to the one named below. Ends when the popup has opened.
  Task<> ShowAsync() override;
  /// The back key presses `button` in place of the first, at a question whose first button gives something up: the
  /// player who steps away keeps it, and gives it up only by pressing that button. Named before the show.
  void SetBackKeyButton(const Ref<ButtonElement>& button) { _backKeyButton = button; }
  /// Ends when the popup is gone, whether it was hidden or destroyed.
  Task<> WaitHideAsync();

  /// A button without caption, sound or action.
  Task<Ref<ButtonElement>> AddBottomButtonAsync(bool isPrimary = false);
  /// A button that sounds and hides the popup.
  Task<Ref<ButtonElement>> AddCloseButtonAsync(std::string caption = "閉じる", bool isPrimary = false);
  Task<Ref<ButtonElement>> AddOKButtonAsync(bool isPrimary = false);
  Task<Ref<ButtonElement>> AddCancelButtonAsync(bool isPrimary = false);
  /// A main button with a price. The caller gives it its caption, count, picture and action.
  Task<Ref<BuyButtonElement>> AddBuyButtonAsync();
  /// A button that leads to that exchange shop, or without one to the list of them.
  Task<Ref<ButtonElement>> CreateExchangeButtonAsync(Ref<ExchangeMaster> shop = nullptr);

  /// The next tap outside the window hides the popup.
  void SetOutSideClose(OutgameSE sound = OutgameSE::Cancel);
  /// Lets the screen behind show, unblurred, through a half-clear window.
  void MakeBackgroundTransparent();
  /// Shows or hides the whole popup without closing it.
  void SetActive(bool isActive);

 protected:
  /// False on a scene that popups must not offer to leave.
  static bool CanLeaveScene();

 private:
  Task<> HideOnOutsideTapAsync(OutgameSE sound);
  Task<> FitToPortraitAsync();

  Weak<ButtonElement> _backKeyButton;
};

}  // namespace Game
