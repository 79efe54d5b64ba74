#include "game/friends/comments/contents_review_helper.h"

#include <algorithm>

#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"

namespace Game {

DEFINE_RECORD(ContentsReviewSaveData);

using Shared::EpisodeCommentCategory;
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

CommentSortModel::CommentSortModel(Array<Entry> comments, Ref<ContentsReviewSaveData> saveData)
    : _saveData(saveData) {
  Initialize(std::move(comments), New<InUseSaveData>(std::move(saveData)),
             SortItem<Entry>::CreateItems<EpisodeCommentSortType>(&KeyOf));
}

void CommentSortModel::ResetAll() {
  UpdateSetting(New<SortFilterSetting>(_saveData->DefaultSortId(), Shared::SortDirection::Descending, Choices{}));
}

Ref<SortFilterSetting> CommentSortModel::SettingInUse(const ContentsReviewSaveData& saveData) {
  if (const auto saved = saveData.GetSortFilterSetting()) return saved;
  return New<SortFilterSetting>(0, Shared::SortDirection::Descending, SortFilterSetting::Choices{});
}

EpisodeCommentSortType CommentSortModel::SortTypeOf(int sortIndex) {
  const int count = EnumValues<EpisodeCommentSortType>().Count();
  return static_cast<EpisodeCommentSortType>(std::clamp(sortIndex + 1, 1, count));
}

Ref<Shared::EpisodeCommentCommonRequest> ContentsReviewHelper::GetEpisodeCommentCommonRequestData(
    const EpisodeMaster& episode) {
  const auto key = New<Shared::EpisodeCommentCommonRequest>();
  key->Category = CategoryToRequest(episode.Category);
  switch (episode.Category) {
    case EpisodeCategory::Unit:
      key->SubCategory = UnitEpisodeMaster::Get(episode.Id)->Season;
      break;
    case EpisodeCategory::Event:
      key->SubCategory = ToInt(EventEpisodeMaster::Get(episode.Id)->Event()->EpisodeType);
      break;
    default:
      key->SubCategory = 0;
      break;
  }
  key->TargetId = GetTargetId(episode);
  return key;
}

int ContentsReviewHelper::GetTargetId(const EpisodeMaster& episode) {
  switch (episode.Category) {
    case EpisodeCategory::Unit:
      return UnitEpisodeMaster::Get(episode.Id)->Unit()->Id;
    case EpisodeCategory::Event:
      return EventEpisodeMaster::Get(episode.Id)->Event()->Id;
    case EpisodeCategory::Card:
      // A card's episode has the card's id.
      return CardMaster::Get(episode.Id)->Id;
    default:
      return CharacterEpisodeMaster::Get(episode.Id)->CharacterId;
  }
}

EpisodeCommentCategory ContentsReviewHelper::CategoryToRequest(EpisodeCategory category) {
  switch (category) {
    case EpisodeCategory::Unit: return EpisodeCommentCategory::UnitEpisode;
    case EpisodeCategory::Event: return EpisodeCommentCategory::EventEpisode;
    case EpisodeCategory::Card: return EpisodeCommentCategory::CardEpisode;
    default: return EpisodeCommentCategory::CharacterEpisode;
  }
}

}  // namespace Game
