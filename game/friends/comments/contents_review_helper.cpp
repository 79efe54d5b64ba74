/*
 * Ties the player's saved sort setting to the order a comment board asks the server for. A sort
 * model is built for a page of comments over a wrapper of the save data, while the static methods
 * turn the same save data into the setting and sort type of a request. Both sides must agree on
 * the unsaved default, index 0, or the popup would mark another order than the page has.
 */
#include "game/friends/comments/contents_review_helper.h"

#include <algorithm>

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD(ContentsReviewSaveData);

using Shared::EpisodeCommentSortType;

namespace {

using Entry = Ref<ReviewCellModel>;

SortKey KeyOf(EpisodeCommentSortType type, const Entry& entry) {
  switch (type) {
    case EpisodeCommentSortType::LikeCount:
      return static_cast<int64_t>(entry->Comment->LikeCount);
    case EpisodeCommentSortType::Rating:
      return static_cast<int64_t>(entry->Comment->Rating);
    case EpisodeCommentSortType::DateTime:
      break;
  }
  return entry->Comment->CreatedAt;
}

/// The board's own save data, except that before the player has chosen it marks the order that the page was asked in.
class InUseSaveData : public RefCounted, public ISortFilterSaveData {
 public:
  explicit InUseSaveData(Ref<ContentsReviewSaveData> saved) : _saved(std::move(saved)) {}
  Ref<SortFilterSetting> GetSortFilterSetting() const override { return _saved->GetSortFilterSetting(); }
  void SetSortFilterSetting(Ref<SortFilterSetting> setting) override {
    _saved->SetSortFilterSetting(std::move(setting));
  }
  int DefaultSortId() const override { return 0; }
  void Save() override { _saved->Save(); }

 private:
  Ref<ContentsReviewSaveData> _saved;
};

}  // namespace

// The member takes its copy of the reference before the body moves the parameter into the wrapper.
CommentSortModel::CommentSortModel(Array<Entry> comments, Ref<ContentsReviewSaveData> saveData)
    : _saveData(saveData) {
  Initialize(std::move(comments), New<InUseSaveData>(std::move(saveData)),
             SortItem<Entry>::CreateItems<EpisodeCommentSortType>(&KeyOf));
}

void CommentSortModel::ResetAll() {
  // Takes the default from the board's own save data, which is 1, not the wrapper's 0.
  UpdateSetting(New<SortFilterSetting>(_saveData->DefaultSortId(), Shared::SortDirection::Descending, Choices{}));
}

Ref<SortFilterSetting> CommentSortModel::SettingInUse(const ContentsReviewSaveData& saveData) {
  if (const auto saved = saveData.GetSortFilterSetting()) return saved;
  return New<SortFilterSetting>(0, Shared::SortDirection::Descending, SortFilterSetting::Choices{});
}

EpisodeCommentSortType CommentSortModel::SortTypeOf(int sortIndex) {
  const int count = EnumValues<EpisodeCommentSortType>().Count();
  // Sort indexes count from 0 and the enum from 1. With three values, index 0 gives 1, index 2
  // gives 3, and index 5 is held at 3.
  return static_cast<EpisodeCommentSortType>(std::clamp(sortIndex + 1, 1, count));
}

}  // namespace Game
