#pragma once

#include <functional>

#include "game/friends/comments/contents_review_helper.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Engine {
class Icon;
class TextField;
class ToggleGroup;
}  // namespace Engine

namespace Game {

class InputField;

/// The player's comment on a board: stars, a text and the spoiler mark. Once written the board reloads, and the text is
/// offered for sharing.
class SendReviewPopup : public ZVNPopupContentBase {
  COMPONENT(SendReviewPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest, Ref<EpisodeMaster> episode,
                   std::function<Task<>()> onSent);
  /// Both a star and a text, blanks counting as text.
  static bool MaySend(const std::string& text, int starCount) { return !text.empty() && starCount > 0; }

 private:
  void ChooseStars(int count);
  Task<> SendAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest, Ref<EpisodeMaster> episode,
                   std::function<Task<>()> onSent);

  Ref<TextField> _tmpInputField;
  Ref<InputField> _inputField;
  Array<Ref<Icon>> _stars;
  Array<Ref<Button>> _starButtons;
  Ref<Toggle> _spoilerToggle;
  Ref<Text> _forceRateText;
  Ref<Text> _placeholderText;
  Ref<ButtonElement> _sendButton;
  int _starCount = 0;
};

/// Offers a comment that was just written to the share sheet.
class ReviewCommentSharePopup : public ZVNPopupContentBase {
  COMPONENT(ReviewCommentSharePopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(std::string title, std::string comment);
  /// A comment longer than the share's limit, in UTF-16 units, is cut there and marked "..."; the cut never splits a
  /// character. With the same limit as a comment's, nothing is cut.
  static std::string ShareText(const std::string& comment, int commentLimit, int shareLimit);

 private:
  Ref<Text> _userCommentText;
};

/// What a report does when the comment turns out to be gone, its author having deleted it meanwhile: the board
/// reloads.
using ReportedGone = std::function<Task<>()>;

/// Reports another player's comment for one of the listed reasons; "その他" asks for the reason in words.
class SendReportPopup : public ZVNPopupContentBase {
  COMPONENT(SendReportPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest, Ref<ReviewCellModel> comment,
                   ReportedGone onGone);

 private:
  Ref<Toggle> _toggle;
  Ref<GameObject> _togglesParent;
  Ref<ToggleGroup> _toggleGroup;
};

/// A report whose reason the player writes.
class SendOtherReportPopup : public ZVNPopupContentBase {
  COMPONENT(SendOtherReportPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(Ref<Shared::EpisodeCommentCommonRequest> commonRequest, Ref<ReviewCellModel> comment,
                   ReportedGone onGone);

 private:
  Ref<TextField> _tmpInputField;
  Ref<InputField> _inputField;
  Ref<Text> _description;
};

/// Sends a report; on the server's word that this player has reported the comment already, closes `popup` and says
/// so, and on its word that the comment is gone, closes it and runs `onGone`. The send button is off while the call
/// runs, so that one tap reports once.
Task<> SendCommentReportAsync(Ref<ZVNPopupContentBase> popup, Ref<ButtonElement> send,
                              Ref<Shared::EpisodeReportCommentRequest> request, ReportedGone onGone);

}  // namespace Game
