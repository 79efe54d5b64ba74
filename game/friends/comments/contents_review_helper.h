#pragma once

#include "game/app/episode_board.h"
#include "game/masters/fwd.h"
#include "game/ui/sort_filter/sort_filter_model.h"
#include "shared/services/episode_service.h"

namespace Game {

/// One listed comment with the episode whose board it is on. A like changes the comment in place.
class ReviewCellModel : public RefCounted {
 public:
  ReviewCellModel(Ref<Shared::EpisodeComment> comment, Ref<EpisodeMaster> master)
      : Comment(std::move(comment)), Master(std::move(master)) {}

  Ref<Shared::EpisodeComment> Comment;
  Ref<EpisodeMaster> Master;
};

/// The order that the player last chose for the comment boards; the same for every board.
class ContentsReviewSaveData : public SortFilterSaveData<ContentsReviewSaveData> {
 public:
  /// What a reset chooses: the most liked first.
  int DefaultSortId() const override { return 1; }
  RECORD(ContentsReviewSaveData, _sortFilterSetting);
};

/// One page of a board, in the server's order for the order asked. Its sort items only name the choices of the sort
/// popup: the page is never sorted here.
class CommentSortModel : public SortFilterModel<Ref<ReviewCellModel>> {
 public:
  explicit CommentSortModel(Array<Ref<ReviewCellModel>> comments,
                            Ref<ContentsReviewSaveData> saveData = ContentsReviewSaveData::Load());

  Array<int> HasNotAllFilterIndexes() const override { return {0}; }
  /// Back to the most liked first, newest-first direction; saves.
  void ResetAll() override;

  /// The order that a board asks the server for: the one saved, else the newest first. It is also what the sort popup
  /// marks before the player has chosen.
  static Ref<SortFilterSetting> SettingInUse(const ContentsReviewSaveData& saveData);
  /// The server's order for a sort index; indexes past the last ask for the last.
  static Shared::EpisodeCommentSortType SortTypeOf(int sortIndex);

 private:
  Ref<ContentsReviewSaveData> _saveData;
};

}  // namespace Game
