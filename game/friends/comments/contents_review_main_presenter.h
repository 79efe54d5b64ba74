#pragma once

#include <optional>

#include "game/friends/comments/contents_review_helper.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/sort_filter/sort_filter_popup.h"

namespace Shared {
struct Episode;
}  // namespace Shared

namespace Game {

class ReviewCellListView;

/// The episode's picture and words at the head of its board; one kind for each kind of story.
class ContentsReviewMainViewBase : public Component {
  COMPONENT(ContentsReviewMainViewBase, Component);

 public:
  /// Ends once the picture shows.
  virtual Task<> SetViewAsync(Ref<EpisodeMaster> episode) = 0;
  virtual EpisodeCategory Category() const = 0;

 protected:
  /// An empty summary hides its place.
  void InitializeView(const std::string& summary);

  Ref<Text> _summary;
  Ref<PictureGraphic> _episodeImage;
};

/// A unit story: the chapter's preview.
class ContentsReviewUnitView : public ContentsReviewMainViewBase {
  COMPONENT(ContentsReviewUnitView, ContentsReviewMainViewBase);
  Task<> SetViewAsync(Ref<EpisodeMaster> episode) override;
  EpisodeCategory Category() const override { return EpisodeCategory::Unit; }
};

/// An event story: its summary, and one of the event's cards.
class ContentsReviewEventView : public ContentsReviewMainViewBase {
  COMPONENT(ContentsReviewEventView, ContentsReviewMainViewBase);
  Task<> SetViewAsync(Ref<EpisodeMaster> episode) override;
  EpisodeCategory Category() const override { return EpisodeCategory::Event; }
};

/// A card's episode: the card, its character and the episode's title.
class ContentsReviewCardView : public ContentsReviewMainViewBase {
  COMPONENT(ContentsReviewCardView, ContentsReviewMainViewBase);
  Task<> SetViewAsync(Ref<EpisodeMaster> episode) override;
  EpisodeCategory Category() const override { return EpisodeCategory::Card; }
};

/// A character's story: the character's portrait, as wide as its picture is for the height it is given.
class ContentsReviewCharacterView : public ContentsReviewMainViewBase {
  COMPONENT(ContentsReviewCharacterView, ContentsReviewMainViewBase);
  Task<> SetViewAsync(Ref<EpisodeMaster> episode) override;
  EpisodeCategory Category() const override { return EpisodeCategory::Character; }
};

/// The orders of a board.
class ReviewCommentSortPopup : public SortFilterPopup {
  COMPONENT(ReviewCommentSortPopup, SortFilterPopup);

  std::string PopupTitle() const override;
};

/// An episode's comment board: a page of everyone's comments at a time in the order that the player chose, the
/// player's own first; the way to write one, to read the episode, and the terms of use.
class ContentsReviewMainPresenter : public StandardSceneBase {
  COMPONENT(ContentsReviewMainPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  /// A null episode shows the board of the first event's opening story, and no episodes leave the read button off.
  /// Ends once the first page is there.
  Task<> InitializeAsync(Ref<EpisodeMaster> episode, Array<Ref<Shared::Episode>> episodes);
  /// Fetches the page on show again and rebuilds the board; what a written or deleted comment calls.
  Task<> GetReviewAsync();

  /// How many pages `allComments` fill at `pageSize` a page: at least one.
  static int PageCount(int allComments, int pageSize);
  static Task<> LoadAsync(Ref<EpisodeMaster> episode, Array<Ref<Shared::Episode>> episodes);

 private:
  Task<> UpdateListModels(Ref<Shared::EpisodeCommentResponse> response, Ref<EpisodeMaster> episode);
  /// Turns to the page, and back to the one before if it cannot be fetched.
  Task<> TurnPageAsync(int step);
  Task<> ShowSortAsync();

  Ref<ReviewCellListView> _reviewView;
  Ref<Text> _episodeTitleText;
  Ref<GameObject> _emptyMessage;
  Ref<Button> _sendReviewButton;
  Ref<Text> _pageValueText;
  Ref<Button> _pageRightButton;
  Ref<Button> _pageLeftButton;
  Ref<Button> _readStoryButton;
  Ref<Button> _sortFilterButton;
  Ref<Text> _sortFilterText;
  Ref<Button> _showTermsButton;
  Array<Ref<ContentsReviewMainViewBase>> _Views;

  Ref<EpisodeMaster> _episodeMaster;
  Array<Ref<Shared::Episode>> _episodes;
  int _currentPage = 1;
  int _pageMax = 1;
  Ref<CommentSortModel> _model;
  Ref<Shared::EpisodeCommentResponse> _shownResponse;
  Ref<Shared::EpisodeCommentCommonRequest> _commonRequest;
};

}  // namespace Game
