#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Shared {
struct ClearInfo;
}

namespace Game {

class DifficultyLabel;
class MusicCategoryLabel;

/// A chart and what the player's best score on it is worth.
struct UserRatingModel {
  UserRatingModel() = default;
  UserRatingModel(int chartId, const Ref<Shared::ClearInfo>& clearInfo);
  UserRatingModel(int chartId, int rating);

  Ref<ChartMaster> Chart;
  Ref<Shared::ClearInfo> ClearInfo;
  int Rating = 0;
};

class UserRatingGridCell : public ListItemViewBase<UserRatingModel> {
  COMPONENT(UserRatingGridCell, ListItemViewBase);

 public:
  void UpdateData(const UserRatingModel& model) override;

 private:
  Ref<RawImage> _jacketImage;
  Ref<LoopText> _musicName;
  Ref<Text> _level;
  Ref<DifficultyLabel> _difficultyLabel;
  Ref<MusicCategoryLabel> _categoryLabel;
  Ref<Text> _userRating;
};

/// `<UserRatingList>`: the songs that make up a rating.
class UserRatingGridView : public VerticalGridListManager<UserRatingGridCell, UserRatingModel> {
  COMPONENT(UserRatingGridView, VerticalGridListManager);
};

}  // namespace Game
