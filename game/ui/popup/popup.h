#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

/// A message with buttons. Each operation ends once the popup has closed, and is cancelled if it is destroyed instead.
///
///   if (!co_await Popup().ShowOkCancelPopupAsync(GameText::LiveRetireConfirm)) co_return;
class Popup {
 public:
  /// Titled 確認, as most are.
  Popup();
  /// An empty title leaves the popup without one.
  explicit Popup(std::string title) : _title(std::move(title)) {}

  /// The index of the button that was pressed. The first is the plain one, which the back key presses.
  Task<int> ShowPopupAsync(std::string message, Array<std::string> buttons) const;
  Task<> ShowOkPopupAsync(std::string message, std::string button = "OK") const;
  /// True for the second button.
  Task<bool> ShowOkCancelPopupAsync(std::string message, std::string cancel = "キャンセル",
                                    std::string ok = "OK") const;
  /// Explains a status of the transport or an `ApiStatusCode`.
  template <class Status>
  Task<> ShowApiErrorPopupAsync(Status status, std::string button = "OK") const {
    return ShowStatusAsync(static_cast<int>(status), std::move(button));
  }
  /// Whether the settled `call` was refused; if so, its status has been explained, here unless the request pipeline
  /// has done so. Any other outcome is left to `Result()`:
  ///
  ///   if (co_await Popup().ExplainRefusalAsync(save)) co_return;
  ///   Show(save.Result());
  Task<bool> ExplainRefusalAsync(Task<> call) const;

  /// Says what giving up a live costs, in the standard words or in those of its kind of live.
  static Task<bool> ConfirmLiveRetireAsync();
  static Task<bool> ConfirmLiveRetireAsync(std::string message);
  static Task<bool> ConfirmRehearsalAsync();

 private:
  Task<> ShowStatusAsync(int status, std::string button) const;

  std::string _title;
};

}  // namespace Game
