#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

/// A message with a title or buttons of its own. Each operation ends once the popup has closed, and is cancelled if it
/// is destroyed instead. The everyday message and question titled 確認 are in game/ui/popup/message.h.
///
///   const int choice = co_await Popup(GameText::Error).ShowPopupAsync(text, {GameText::Retry, GameText::End});
class Popup {
 public:
  /// Titled 確認, for buttons of its own.
  Popup();
  /// An empty title leaves the popup without one.
  explicit Popup(std::string title) : _title(std::move(title)) {}

  /// The index of the button that was pressed. The first is the plain one, which the back key presses.
  Task<int> ShowPopupAsync(std::string message, Array<std::string> buttons) const;
  Task<> ShowOkPopupAsync(std::string message, std::string button = "OK") const;
  /// True for the second button.
  Task<bool> ShowOkCancelPopupAsync(std::string message, std::string cancel = "キャンセル",
                                    std::string ok = "OK") const;

  /// Says what giving up a live costs, in the standard words or in those of its kind of live.
  static Task<bool> ConfirmLiveRetireAsync();
  static Task<bool> ConfirmLiveRetireAsync(std::string message);
  static Task<bool> ConfirmRehearsalAsync();

 private:
  std::string _title;
};

}  // namespace Game
