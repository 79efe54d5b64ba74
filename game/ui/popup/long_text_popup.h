#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// A text that scrolls: one that the caller brings, or a downloaded document.
class LongTextPopup : public ZVNPopupContentBase {
  COMPONENT(LongTextPopup, ZVNPopupContentBase);

 public:
  /// Makes every firing of `event` sound and open the document.
  static void SetFileTrigger(const Observable<>& event, std::string title, std::string documentName);

  using Base::ShowAsync;
  Task<> ShowAsync(std::string title, std::string text);
  /// Shows "ondemand/documents/" + `documentName` + ".txt", which arrives while the popup opens.
  Task<> ShowFileAsync(std::string title, std::string documentName);
  /// Ends when the popup has closed: true by the OK button. Without captions they read はい and 閉じる.
  Task<bool> ShowOkCancelAsync(std::string title, std::string text, std::optional<std::string> okCaption = {},
                               std::optional<std::string> closeCaption = {});

 private:
  void Fill(std::string title, std::string text);

  Ref<Text> _text;
};

}  // namespace Game
