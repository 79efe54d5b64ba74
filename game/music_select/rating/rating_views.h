/*
 * Declares the widgets that show ratings, along with the models that feed their list cells.
 * RatingMusicView takes a rating master and returns the value it worked out, which a caller can
 * use for the other lists. The cells of TotalRatingListView share one context object that names
 * the selected rating, while the reward cells need nothing beyond their model.
 */
#pragma once

#include "game/masters/music/rating_master.h"
#include "game/ui/music/user_rating_grid_view.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

/// The songs that count towards a rating, best first, each by its best chart.
Array<UserRatingModel> CountedSongs(const RatingDetail& details, int count);

/// `<RatingRankIcon>`.
class RatingRankIcon : public Component {
  COMPONENT(RatingRankIcon, Component);

 public:
  Task<> SetIconAsync(int ratingRank);

 private:
  Ref<RawImage> _image;
};

/// The selected rating's value, the way to its next reward, and the songs that count.
class RatingMusicView : public Component {
  COMPONENT(RatingMusicView, Component);

 public:
  /// Gives the rating's value.
  Task<int> UpdateAsync(Ref<RatingMaster> master, MileageRank mileageRank);

 private:
  void Awake() override;

  Ref<UserRatingGridView> _musicView;
  Ref<Button> _helpButton;
  Ref<RatingRankIcon> _ratingRankIcon;
  Ref<Text> _currentRating;
  Ref<Text> _nextRating;

  // Details as last fetched, looked up by rating master id. They are kept whole, not cut down to
  // the counted songs, because the help popup needs the ratings of the other charts as well.
  RatingDetail _currentRatingDetails;
  // Null until the first UpdateAsync has got its answer.
  Ref<RatingMaster> _currentRatingMaster;
};

// The cell shows both numbers as they are, so whoever fills the model has to supply a rank that
// fits the total.
struct TotalRatingListCellModel {
  Ref<RatingMaster> Master;
  int RatingRank = 0;
  int TotalRating = 0;
};

// Reference-counted because the list's cells share one instance. The highlight is set in the
// cell's UpdateData, so a new selection shows once the cells are updated again.
struct TotalRatingListCellContext : RefCounted {
  Ref<RatingMaster> SelectedRatingMaster;
};

class TotalRatingListCell
    : public SelectableListItemViewBase<TotalRatingListCellModel, Ref<TotalRatingListCellContext>> {
  COMPONENT(TotalRatingListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const TotalRatingListCellModel& model) override;

 private:
  Ref<Text> _ratingName;
  Ref<RatingRankIcon> _ratingRankIcon;
  Ref<Text> _rating;
  Ref<GameObject> _highLight;
};

/// The ratings that the total is made of.
class TotalRatingListView : public SelectableVerticalGridListManager<TotalRatingListCell, TotalRatingListCellModel,
                                                                     Ref<TotalRatingListCellContext>> {
  COMPONENT(TotalRatingListView, SelectableVerticalGridListManager);
};

// CurrentRate is what the player has and ClearRate what this reward asks for.
struct RatingRewardListCellModel {
  int CurrentRate = 0;
  int ClearRate = 0;
  Ref<Shared::Reward> Reward;
  int RatingRank = 0;

  // Meeting the requirement exactly is enough: 100 of 100 is reached, 99 is not. This agrees with
  // RatingMusicView, where a shortfall of 0 no longer counts as ahead.
  bool IsReached() const { return CurrentRate >= ClearRate; }
};

class RatingRewardListCell : public ListItemViewBase<RatingRewardListCellModel> {
  COMPONENT(RatingRewardListCell, ListItemViewBase);

 public:
  void UpdateData(const RatingRewardListCellModel& model) override;

 private:
  Ref<Text> _requiredRating;
  Ref<GameObject> _getCover;
  Ref<RewardIcon> _rewardIcon;
  Ref<RatingRankIcon> _ratingRankIcon;
};

class RatingRewardListView : public VerticalGridListManager<RatingRewardListCell, RatingRewardListCellModel> {
  COMPONENT(RatingRewardListView, VerticalGridListManager);
};

}  // namespace Game
