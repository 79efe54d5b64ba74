/*
 * Turns a declared `Popup` into a `SimplePopup` on screen and the player's press into a result.
 * Questions go through `AskAsync`, which waits for the press and the close, and notices through
 * `NotifyAsync`, which waits only until the popup is shown. Both create the popup and fill it with
 * `FillAsync`, in the order title, message, picture, pieces, buttons. A caption's place in the
 * array is the index its button reports, so the order of captions is part of the contract with
 * callers.
 */
#include "game/ui/popup/popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/network/return_to_title.h"
#include "game/app/sound/sound_player.h"
#include "game/app/status_code_message_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {
namespace {

// Fills the popup as declared and adds its buttons, whose presses it hands back.
Task<Array<Task<Unit>>> FillAsync(Ref<SimplePopup> popup, Popup declared, std::string message,
                                  Array<std::string> captions) {
  popup->SetTitle(declared.Title());
  if (!message.empty()) co_await popup->AddTextAsync(message);
  if (!declared.ImagePath().empty()) co_await popup->AddScrollImageAsync(declared.ImagePath());
  if (declared.AddedPieces()) co_await declared.AddedPieces()(popup);

  Array<Task<Unit>> presses;
  for (const auto& caption : captions) {
    // `presses` is empty only for the first button, so of two captions the first is plain and
    // sounds `Cancel`, and the second is main and sounds `OK`. `IsMainButtonAlone` matters only
    // when there is a single caption.
    const bool isPrimary = presses.Any() || (declared.IsMainButtonAlone() && captions.Count() == 1);
    const auto button = co_await popup->AddBottomButtonAsync(isPrimary);
    button->SetText(caption);
    // The press is added further down, so the count is still this button's own index here. An
    // empty optional equals no number, so nothing is set when no button was declared.
    if (declared.BackKeyButton() == presses.Count()) popup->SetBackKeyButton(button);
    presses.Add(AddSE(button->OnClick(), isPrimary ? OutgameSE::OK : OutgameSE::Cancel).FirstAsync());
  }
  // With two buttons the valid indexes are 0 and 1, so 2 or -1 throws here, before the popup is
  // shown.
  if (const auto named = declared.BackKeyButton(); named && (*named < 0 || *named >= presses.Count())) {
    throw ArgumentError("The back key's button is not there");
  }
  co_return presses;
}

Task<int> AnswerAsync(Ref<SimplePopup> popup, Popup declared, std::string message, Array<std::string> captions) {
  // Copied out first, because `declared` is moved into `FillAsync` on the next line.
  const Popup::PressHandler onPressed = declared.Pressed();
  const auto presses = co_await FillAsync(popup, std::move(declared), std::move(message), std::move(captions));
  co_await popup->ShowAsync();
  const int pressed = co_await WhenAny(presses);
  // Tested because calling an empty `std::function` throws.
  if (onPressed) onPressed(pressed);
  co_await popup->HideAsync();
  co_return pressed;
}

// The remaining life of a notice: it waits for the one press and closes the popup.
Task<> CloseOnPressAsync(Ref<SimplePopup> popup, Task<Unit> press) {
  co_await press;
  co_await popup->HideAsync();
}

Task<> PutUpAsync(Ref<SimplePopup> popup, Popup declared, std::string message, std::string caption) {
  const auto presses = co_await FillAsync(popup, std::move(declared), std::move(message), {std::move(caption)});
  co_await popup->ShowAsync();
  // Left running on its own, so that `PutUpAsync` ends while the popup is still up.
  CloseOnPressAsync(popup, presses.First()).Forget();
}

// The popup answers for itself: its waits end with it, not with the flow that opened it, so that it still closes on
// its button when that flow has ended, as when a popup hides itself and then has this one say what comes next.
Task<int> AskAsync(Popup declared, std::string message, Array<std::string> captions) {
  // Checked before anything is created; with no buttons there would be no press to wait for.
  if (captions.IsEmpty()) throw ArgumentError("A message needs a button to close it");
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  // Capturing by reference works because this coroutine keeps its parameters alive until the flow
  // it awaits has ended.
  co_return co_await StartFlowOf(popup, [&] {
    return AnswerAsync(popup, std::move(declared), std::move(message), std::move(captions));
  });
}

Task<> NotifyAsync(Popup declared, std::string message, std::string caption) {
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  co_await StartFlowOf(popup, [&] { return PutUpAsync(popup, std::move(declared), std::move(message), std::move(caption)); });
}

// Index 0, the cancel button, gives false.
Task<bool> IsSecondAsync(Task<int> answer) { co_return co_await answer == 1; }

}  // namespace

Popup::Popup() : _title(GameText::Confirm) {}

// This and the setters below change the object in place and return it for chaining; nothing
// appears until one of the `Show` methods is called.
Popup& Popup::Image(std::string path) {
  _imagePath = std::move(path);
  return *this;
}

Popup& Popup::Pieces(PiecesAdder add) {
  _addPieces = std::move(add);
  return *this;
}

Popup& Popup::MainButtonAlone() {
  _isMainButtonAlone = true;
  return *this;
}

Popup& Popup::OnPressed(PressHandler pressed) {
  _pressed = std::move(pressed);
  return *this;
}

Popup& Popup::BackKeyPresses(int button) {
  _backKeyButton = button;
  return *this;
}

Task<int> Popup::ShowPopupAsync(std::string message, Array<std::string> buttons) const {
  // The declaration is copied into the coroutine, so a temporary `Popup()` may end while its popup
  // is still up, and later changes to the object do not reach it.
  return AskAsync(*this, std::move(message), std::move(buttons));
}

Task<> Popup::ShowNoticeAsync(std::string message, std::string button) const {
  return NotifyAsync(*this, std::move(message), std::move(button));
}

Task<> Popup::ShowOkPopupAsync(std::string message, std::string button) const {
  // The index is dropped, since with one button it can only be 0.
  return ShowPopupAsync(std::move(message), {std::move(button)});
}

Task<bool> Popup::ShowOkCancelPopupAsync(std::string message, std::string cancel, std::string ok) const {
  // Cancel must stay first: `IsSecondAsync` takes index 1 for the agreement.
  return IsSecondAsync(ShowPopupAsync(std::move(message), {std::move(cancel), std::move(ok)}));
}


Task<> ShowMessageAsync(std::string message, std::string button) {
  return Popup().ShowOkPopupAsync(std::move(message), std::move(button));
}

Task<bool> ShowConfirmAsync(std::string message, std::string cancel, std::string ok) {
  return Popup().ShowOkCancelPopupAsync(std::move(message), std::move(cancel), std::move(ok));
}

Task<> ShowStatusMessageAsync(int status, RefusalPopup popup) {
  // The failure has been explained, and the flow that met it must not go on over the title.
  if (IsReturningToTitle()) return Task<>::Canceled();
  // The optional is tested, not the string, so an empty title that was set does not fall back to
  // the standard one.
  return (popup.Title ? Popup(*popup.Title) : Popup())
      .ShowOkPopupAsync(StatusCodeMessageHelper::GetMessage(status), std::move(popup.Button));
}

Task<bool> Popup::ConfirmLiveRetireAsync() { return ConfirmLiveRetireAsync(GameText::LiveRetireConfirm); }

Task<bool> Popup::ConfirmLiveRetireAsync(std::string message) { return ShowConfirmAsync(std::move(message)); }

Task<bool> Popup::ConfirmRehearsalAsync() {
  return Popup(GameText::Rehearsal)
      .ShowOkCancelPopupAsync(GameText::RehearsalConfirm, GameText::Cancel, GameText::Start);
}

}  // namespace Game
