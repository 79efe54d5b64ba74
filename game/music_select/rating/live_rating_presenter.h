#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class MileageRankIcon;
class RatingMusicView;
class RatingRankIcon;
class RatingRewardListView;
class TotalRatingListView;
struct TotalRatingListCellContext;

/// The total rating, the ratings that it is made of, and the selected one's songs and rewards.
class LiveRatingPresenter : public StandardSceneBase {
  COMPONENT(LiveRatingPresenter, StandardSceneBase);

 public:
  /// Whether there is an open total with a rating that has begun.
  static bool CanShow();

  Task<> InitializeAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> UpdateDataAsync(Ref<RatingMaster> master);

  Ref<RatingRankIcon> _totalRatingRankIcon;
  Ref<Text> _totalRatingText;
  Ref<Button> _totalRatingButton;
  Ref<Text> _totalRatingName;
  Ref<GameObject> _totalRatingCellHighlight;
  Ref<TotalRatingListView> _ratingListView;
  Ref<RatingMusicView> _musicView;
  Ref<Button> _rewardTableButton;
  Ref<Text> _ratingName;
  Ref<Text> _endDate;
  Ref<MileageRankIcon> _mileageRankIcon;
  Ref<RatingRewardListView> _ratingRewardListView;

  Ref<TotalRatingListCellContext> _context;
  Ref<RatingMaster> _totalRating;
};

}  // namespace Game
