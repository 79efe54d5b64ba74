#pragma once

#include <functional>
#include <optional>

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

class SimplePopup;

/// A message with a title, buttons or pieces of its own, declared rather than assembled. Each `Show...PopupAsync`
/// ends once the popup has closed, and is cancelled if it is destroyed instead. The everyday message and question
/// titled 確認 are in game/ui/popup/message.h.
///
///   const int choice = co_await Popup(GameText::Error).ShowPopupAsync(text, {GameText::Retry, GameText::End});
///   co_await Popup(GameText::CampaignInfo).Image(path).ShowOkPopupAsync({}, GameText::Close);
///   co_await Popup(title).Pieces([=](Ref<SimplePopup> popup) { return AddRowsAsync(popup, rows); })
///       .ShowOkPopupAsync(text, GameText::Close);
class Popup {
 public:
  /// Adds the caller's own pieces to the popup before it shows.
  using PiecesAdder = std::function<Task<>(Ref<SimplePopup>)>;
  /// Told the index of the button pressed, at the press.
  using PressHandler = std::function<void(int)>;

  /// Titled 確認, for buttons of its own.
  Popup();
  /// An empty title leaves the popup without one.
  explicit Popup(std::string title) : _title(std::move(title)) {}

  /// A picture as wide as the popup under the message, which scrolls if it is tall.
  Popup& Image(std::string path);
  /// Pieces of the caller's own under the message and the picture: elements added with
  /// `popup->AddComponentAsync<T>()`, or a further paragraph with `popup->AddTextAsync(text)`.
  Popup& Pieces(PiecesAdder add);
  /// A popup's one button is the main one, in the main colour and with its sound, as an OK that leads on.
  Popup& MainButtonAlone();
  /// Does what the choice settles at the press, before the popup closes: a game that ends as it closes has done it.
  Popup& OnPressed(PressHandler pressed);
  /// The back key presses that button, by its index, in place of the first: for a question whose first button gives
  /// something up, so that a player who steps away keeps it.
  Popup& BackKeyPresses(int button);

  /// The index of the button that was pressed. The first is the plain one, which the back key presses unless declared
  /// otherwise, and the others are main ones. An empty message adds no text, for a popup that is a picture or pieces.
  Task<int> ShowPopupAsync(std::string message, Array<std::string> buttons) const;
  Task<> ShowOkPopupAsync(std::string message, std::string button = "OK") const;
  /// True for the second button.
  Task<bool> ShowOkCancelPopupAsync(std::string message, std::string cancel = "キャンセル",
                                    std::string ok = "OK") const;
  /// Ends once the popup is on screen, for a notice that stays while the flow goes on; its one button closes it.
  Task<> ShowNoticeAsync(std::string message, std::string button = "閉じる") const;

  /// Says what giving up a live costs, in the standard words or in those of its kind of live.
  static Task<bool> ConfirmLiveRetireAsync();
  static Task<bool> ConfirmLiveRetireAsync(std::string message);
  static Task<bool> ConfirmRehearsalAsync();

  /// What it declares, as the code that builds it reads it.
  const std::string& Title() const { return _title; }
  const std::string& ImagePath() const { return _imagePath; }
  const PiecesAdder& AddedPieces() const { return _addPieces; }
  bool IsMainButtonAlone() const { return _isMainButtonAlone; }
  const PressHandler& Pressed() const { return _pressed; }
  /// None where the back key presses the first bottom button.
  std::optional<int> BackKeyButton() const { return _backKeyButton; }

 private:
  std::string _title;
  std::string _imagePath;
  PiecesAdder _addPieces;
  bool _isMainButtonAlone = false;
  PressHandler _pressed;
  std::optional<int> _backKeyButton;
};

}  // namespace Game
