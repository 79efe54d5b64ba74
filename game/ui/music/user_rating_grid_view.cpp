/*
 * Fills the cells of a rating list from a chart and the rating it earned. A model either works out
 * the rating from a clear record or takes one that is already known, and the cell reads the song
 * through the model's chart.
 */
#include "game/ui/music/user_rating_grid_view.h"

#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/music_select_cell.h"
#include "game/ui/widgets/loop_text.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/clear_info.h"

namespace Game {

REGISTER(UserRatingGridCell, _jacketImage, _musicName, _level, _difficultyLabel, _categoryLabel, _userRating);
REGISTER(UserRatingGridView);

// The record must not be null, since its solo score is read here.
UserRatingModel::UserRatingModel(int chartId, const Ref<Shared::ClearInfo>& clearInfo)
    : Chart(ChartMaster::Get(chartId)),
      ClearInfo(clearInfo),
      Rating(LiveCalculator::CalcLegacyMusicHighScoreRating(clearInfo->SoloScore)) {}

// The blank record keeps ClearInfo from being null where only the rating is known.
UserRatingModel::UserRatingModel(int chartId, int rating)
    : Chart(ChartMaster::Get(chartId)), ClearInfo(New<Shared::ClearInfo>()), Rating(rating) {}

void UserRatingGridCell::UpdateData(const UserRatingModel& model) {
  const auto music = model.Chart->Music();
  _musicName->SetText(music->Name);
  _musicName->Play();
  _level->SetText(model.Chart->LevelText());
  // The jacket is not waited for, so the texts below it are set while it loads.
  BindAsync(music->GetTextureAsync(), _jacketImage).Forget();
  _categoryLabel->Show(music->Category);
  _difficultyLabel->SetData(model.Chart->Difficulty);
  SetInt(_userRating, model.Rating);
}

}  // namespace Game
