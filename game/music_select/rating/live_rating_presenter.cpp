/*
 * Shows the player's total live rating, the ratings it includes, and the songs and rewards of the
 * selected one. `InitializeAsync` loads the details, builds the summary rows and chooses a first
 * rating. From then on each choice goes through `UpdateDataAsync`. The selection lives in a
 * context shared with the list view, so changing it there and redrawing the views moves the
 * highlight.
 */
#include "game/music_select/rating/live_rating_presenter.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/music_select/rating/rating_popups.h"
#include "game/music_select/rating/rating_views.h"
#include "game/scaffold/mileage/mileage_helper.h"
#include "game/scaffold/mileage/mileage_views.h"
#include "shared/services/user_service.h"

namespace Game {
namespace {

// The total is recognised by having other ratings inside it. The result is empty while no such
// rating is open.
Ref<RatingMaster> OpenTotal() {
  return RatingMaster::GetOpenRating().FirstOrDefault([](const auto& rating) { return rating->Ratings.Any(); });
}

/// Normal when the server does not say.
Task<MileageRank> GetMileageRankAsync() {
  // `Settled` hands back a failure as a status instead of throwing it, so the screen can still
  // open.
  const auto status = co_await MileageHelper::GetMileageStatusAsync().Settled();
  co_return status.IsFaulted() ? MileageRank::Normal : status.Result()->Rank;
}

TotalRatingListCellModel Summarize(const Ref<RatingMaster>& rating, const RatingDetail& details, MileageRank mileage) {
  // The sum covers just the songs that count towards this rating, and the rank is then derived
  // from that sum and the mileage.
  const int value = CountedSongs(details, rating->MusicNumber).Sum([](const auto& song) { return song.Rating; });
  return {rating, RatingMaster::GetRatingRank(rating, value, mileage), value};
}

}  // namespace

REGISTER(LiveRatingPresenter, _totalRatingRankIcon, _totalRatingText, _totalRatingButton, _totalRatingName,
         _totalRatingCellHighlight, _ratingListView, _musicView, _rewardTableButton, _ratingName, _endDate,
         _mileageRankIcon, _ratingRewardListView);
const Route route = Route::ToScene<LiveRatingPresenter>("scene:LiveRating");

// To be checked before the screen is opened: `InitializeAsync` uses the total without testing it
// and takes the last included rating when none is open.
bool LiveRatingPresenter::CanShow() { return OpenTotal() && OpenTotal()->IncludingRatings().Any(); }

Task<> LiveRatingPresenter::InitializeAsync() {
  SetTitle(GameText::Live, GameText::Rating);
  _totalRating = OpenTotal();
  // Missing details become an empty set, so the rows are still built.
  const auto details = (co_await _totalRating->GetRatingDetailsAsync()).value_or(RatingDetail());
  const MileageRank mileage = co_await GetMileageRankAsync();
  _mileageRankIcon->SetRank(mileage);

  const auto total = Summarize(_totalRating, details, mileage);
  _totalRatingName->SetText(_totalRating->Name);
  _totalRatingRankIcon->SetIconAsync(total.RatingRank).Forget();
  SetInt(_totalRatingText, total.TotalRating);

  const auto ratings = _totalRating->IncludingRatings().OrderBy([](const auto& rating) { return rating->EndDate; });
  const auto firstOpen = ratings.FirstOrDefault([](const auto& rating) { return rating->IsOpen(); });
  _context = New<TotalRatingListCellContext>();
  // With ratings in order of end date, this is the open one that ends soonest, or the last to end
  // if all are closed. If the first of three is closed and the others are open, the second is
  // chosen.
  _context->SelectedRatingMaster = firstOpen ? firstOpen : ratings.Last();
  _ratingListView->Initialize(_context);
  _ratingListView->SetList(ratings.Select([&](const Ref<RatingMaster>& rating) {
    // Narrows the details to this rating's own entry, so that its row does not add up songs of the
    // others. The total above is given all of them.
    return Summarize(rating, RatingDetail{{rating->Id, details.GetValueOrDefault(rating->Id)}}, mileage);
  }));
  _ratingListView->UpdateSelection(ratings.Count() - 1, {.Mode = ScrollSnapMode::Center});

  AddSE(_totalRatingButton->OnClick()).Subscribe(this, [this] { return UpdateDataAsync(_totalRating); });
  AddSE(_ratingListView->OnSelected()).Subscribe(this, [this](const TotalRatingListCellModel& model) {
    return UpdateDataAsync(model.Master);
  });
  AddSE(_rewardTableButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<RatingRewardTablePopup>(_context->SelectedRatingMaster);
  });
  // The first fill takes the same path as a touch, so both leave the screen in the same state.
  co_await UpdateDataAsync(_context->SelectedRatingMaster);
}

Task<> LiveRatingPresenter::UpdateDataAsync(Ref<RatingMaster> master) {
  // Set before the waits, so the reward table button already opens the table of the new choice
  // while its data loads.
  _context->SelectedRatingMaster = master;
  // A refused call may take the player to the title meanwhile.
  const MileageRank mileage = co_await WhileAlive(GetMileageRankAsync());
  const int value = co_await WhileAlive(_musicView->UpdateAsync(master, mileage));

  const auto steps =
      master->GetRewards()
          .Where([&](const auto& step) { return !master->VaryByMileage || step->MileageRank == mileage; })
          .OrderBy([](const auto& step) { return step->RankPrimaryKey; });
  const auto rewards = steps.Select([value](const auto& step) {
    return RatingRewardListCellModel{value, step->RequireRating, step->Reward()->ToReward(), step->RankPrimaryKey};
  });
  _ratingRewardListView->SetList(rewards);
  // Centres the first reward still to be earned: with two of five steps reached, that is index 2.
  // When all are reached the index is negative and the list is not moved.
  if (const int next = rewards.FindIndex([](const auto& reward) { return !reward.IsReached(); }); next >= 0) {
    _ratingRewardListView->UpdateSelection(next, {.Mode = ScrollSnapMode::Center});
  }

  _ratingName->SetText(master->Name);
  _endDate->SetText(
      master->IsAllTotal() ? "" : GameText::EventEndDateInfo.Format(master->EndDate.ToString("yyyy/MM/dd HH:mm")));
  SetActiveFromParent(_rewardTableButton, master->VaryByMileage);
  // The rows read the selection from the shared context, so they must be redrawn after it changes.
  // The total lies outside that list and has its own highlight.
  _ratingListView->UpdateViews();
  _totalRatingCellHighlight->SetActive(master == _totalRating);
}

}  // namespace Game
