#pragma once

#include <functional>

#include "game/friends/comments/contents_review_helper.h"
#include "game/ui/list/reusable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Engine {
class Icon;
class LayoutElement;
}  // namespace Engine

namespace Game {

class CardIcon;
class ReviewStar;

/// Whether the player has liked a comment; it picks the like button's look.
ENUM(LikeButtonStatus, int, None, Like);

using ReloadCallback = std::function<Task<>()>;

/// One comment on a board: who wrote it, the stars, the text (behind a cover when it tells of the story), the likes,
/// and the report button, or the delete button on the player's own.
class ReviewCell : public Component {
  COMPONENT(ReviewCell, Component);

 public:
  void SetData(Ref<ReviewCellModel> model, ReloadCallback reload);

 private:
  void Awake() override;
  void ShowLikes(LikeButtonStatus status);
  void UpdateMoreReadMarker();
  Task<> LikeAsync();
  Task<> ReportAsync();
  Task<> DeleteAsync(ReloadCallback reload);
  void ReadMore();
  void Reveal();

  Ref<Text> _title;
  Ref<Text> _shortBody;
  Ref<Text> _longBody;
  Ref<GameObject> _spoilerBody;
  Ref<Button> _likeButton;
  Ref<Text> _likeCount;
  Ref<Icon> _likeButtonImage;
  /// By `LikeButtonStatus`: not yet liked, liked.
  Array<std::string> _likeStatusIcon;
  Ref<Button> _spoilerViewButton;
  Ref<ReviewStar> _reviewStar;
  Ref<Text> _timeStamp;
  Ref<Button> _reportButton;
  Ref<Text> _reportButtonText;
  Ref<Icon> _reportImage;
  Ref<Button> _deleteButton;
  Ref<GameObject> _moreReadImage;
  Ref<Button> _moreReadButton;
  Ref<LayoutElement> _layoutElement;
  Ref<CardIcon> _cardIcon;

  Ref<ReviewCellModel> _data;
  ReloadCallback _reload;
  Ref<Shared::EpisodeCommentCommonRequest> _commonRequest;
  /// What the layout gives, before a read-more tap.
  float _layoutMinHeight = 0;
  Color _reportImageColor;
};

/// One page of a board's comments, the player's own first.
class ReviewCellListView : public ReusableList<ReviewCell> {
  COMPONENT(ReviewCellListView, ReusableList<ReviewCell>);

 public:
  void UpdateSortView(const Ref<CommentSortModel>& model, ReloadCallback reload, Ref<ReviewCellModel> ownComment);
  /// The server's order, less the player's own comment wherever it stands, which comes first when given.
  static Array<Ref<ReviewCellModel>> Listed(const Array<Ref<ReviewCellModel>>& page, std::int64_t playerId,
                                            const Ref<ReviewCellModel>& ownComment);
};

/// Asks before the player's own comment is deleted, showing it.
class ReviewCommentDeletePopup : public ZVNPopupContentBase {
  COMPONENT(ReviewCommentDeletePopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// Ends when it has closed: true when the player chose to delete.
  Task<bool> ShowAsync(std::string comment);

 private:
  Ref<Text> _userCommentText;
  Ref<Text> _caution;
};

}  // namespace Game
