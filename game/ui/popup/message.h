#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

// The everyday popups, titled 確認. Each ends once the popup has closed, and is cancelled if it is destroyed instead.
// A popup with a title or buttons of its own is a `Popup` (game/ui/popup/popup.h). This header stays this small and
// steady, so that a change to `Popup` rebuilds only the screens that build their own.
//
//   if (!co_await ShowConfirmAsync(GameText::LiveRetireConfirm)) co_return;

Task<> ShowMessageAsync(std::string message, std::string button = "OK");
/// True for the second button, the one that goes ahead.
Task<bool> ShowConfirmAsync(std::string message, std::string cancel = "キャンセル", std::string ok = "OK");

/// Where a refusal is told: under 確認 with an OK unless the screen has a title or button of its own.
struct RefusalPopup {
  std::optional<std::string> Title;  // an empty one leaves the popup without a title
  std::string Button = "OK";
};

Task<> ShowStatusMessageAsync(int status, RefusalPopup popup);
/// The standard words for a refusal that a caller handles (`Operation::Handling`) but has nothing of its own to say
/// of, or for a status that came as data. Every other refusal the request pipeline has explained already. This is
/// the one way a refusal is told:
///
///   if (answer.IsRefused()) co_return co_await ShowApiErrorAsync(answer.Refusal(), {.Title = GameText::Error});
template <class Status>
Task<> ShowApiErrorAsync(Status status, RefusalPopup popup = {}) {
  return ShowStatusMessageAsync(static_cast<int>(status), std::move(popup));
}

}  // namespace Game
