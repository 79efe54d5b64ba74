/*
 * Works out a rating's value from the player's rating details and draws it as rank icons, numbers
 * and lists. RatingMusicView::UpdateAsync fetches the details, keeps them for the help button,
 * reduces them to the songs that count, and derives the value, rank and distance to the next
 * reward from those. The list cells just draw the models they are given, except that
 * TotalRatingListCell also reads the shared context to find out whether it is the selected one.
 */
#include "game/music_select/rating/rating_views.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/music_select/rating/rating_popups.h"
#include "game/ui/reward/reward_icon.h"
#include "shared/logic/live_calculator.h"

namespace Game {

REGISTER(RatingRankIcon, _image);
REGISTER(RatingMusicView, _musicView, _helpButton, _ratingRankIcon, _currentRating, _nextRating);
REGISTER(TotalRatingListCell, _ratingName, _ratingRankIcon, _rating, _highLight);
REGISTER(TotalRatingListView);
REGISTER(RatingRewardListCell, _requiredRating, _getCover, _rewardIcon, _ratingRankIcon);
REGISTER(RatingRewardListView);

// The calculator returns groups of chart ratings, which are flattened into one list and sorted at
// the end. The limit is applied by the calculator through `count`; nothing is cut off here.
Array<UserRatingModel> CountedSongs(const RatingDetail& details, int count) {
  Array<UserRatingModel> songs;
  for (const auto& charts : LiveCalculator::CalcMusicHighScoreRatingsFromRatings(details, count).Values()) {
    for (const auto& [chartId, rating] : charts) songs.Add({chartId, rating});
  }
  return songs.OrderByDescending([](const UserRatingModel& song) { return song.Rating; });
}

// The rank's number is part of the file name: rank 5 loads Rank_icon_5.png.
Task<> RatingRankIcon::SetIconAsync(int ratingRank) {
  return BindAsync(Format("ondemand/rating/Rank_icon_{0}.png", ratingRank), _image);
}

// The handler reads the fields when the button is clicked, so this one subscription serves
// whichever rating is on display. It needs an UpdateAsync to have set the master first. A rating
// without details opens the popup with a default map.
void RatingMusicView::Awake() {
  AddSE(_helpButton->OnClick()).Subscribe(this, [this] {
    const auto ratings = _currentRatingDetails.GetValueOrDefault(_currentRatingMaster->Id);
    return ShowPopupAsync<RatingAssignedMusicPopup>(ratings, _currentRatingMaster);
  });
}

Task<int> RatingMusicView::UpdateAsync(Ref<RatingMaster> master, MileageRank mileageRank) {
  const auto details = co_await master->GetRatingDetailsAsync();
  // A refused call may have taken the player to the title meanwhile.
  if (IsDestroyed()) throw OperationCanceled();
  // Missing details count as empty ones. Both fields are replaced together after the wait, so a
  // click during the fetch still finds a master and details that match.
  _currentRatingDetails = details.value_or(RatingDetail());
  _currentRatingMaster = master;
  const auto songs = CountedSongs(_currentRatingDetails, master->MusicNumber);
  _musicView->SetList(songs);

  const int value = songs.Sum([](const UserRatingModel& song) { return song.Rating; });
  // How much each reward step still lacks, with the reached ones dropped. For a value of 120 and
  // steps at 100, 150 and 200 the differences are -20, 30 and 80, so 30 is shown. A step met
  // exactly gives 0 and drops out too, and when none is left the text is "-".
  const auto shortfalls = master->GetRewards()
                              .Select([value](const auto& step) { return step->RequireRating - value; })
                              .Where([](int shortfall) { return shortfall > 0; });
  _ratingRankIcon->SetIconAsync(RatingMaster::GetRatingRank(master, value, mileageRank)).Forget();
  SetInt(_currentRating, value);
  _nextRating->SetText(shortfalls.Any() ? ToString(shortfalls.Min()) : "-");
  _helpButton->SetActive(master->IsSingle() && master->IsOpen());
  co_return value;
}

// Cells are compared with the selection by id. The context's selected master is read without a
// check, so it must be set before the cells are drawn.
void TotalRatingListCell::UpdateData(const TotalRatingListCellModel& model) {
  _ratingName->SetText(model.Master->Name);
  _ratingRankIcon->SetIconAsync(model.RatingRank).Forget();
  SetInt(_rating, model.TotalRating);
  _highLight->SetActive(model.Master->Id == Context()->SelectedRatingMaster->Id);
}

void RatingRewardListCell::UpdateData(const RatingRewardListCellModel& model) {
  SetInt(_requiredRating, model.ClearRate);
  // The cover lies over the rewards whose rating has been reached, not over those still to come.
  _getCover->SetActive(model.IsReached());
  _rewardIcon->SetIconAsync(model.Reward).Forget();
  _ratingRankIcon->SetIconAsync(model.RatingRank).Forget();
}

}  // namespace Game
