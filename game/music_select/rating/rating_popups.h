#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class RatingAssignedMusicGridView;
class RatingRewardTableView;
class UserRatingGridView;

/// The songs of a single rating, each with a way to go and play it.
class RatingAssignedMusicPopup : public ZVNPopupContentBase {
  COMPONENT(RatingAssignedMusicPopup, ZVNPopupContentBase);

 public:
  /// `ratings` is by chart id.
  Task<> ShowAsync(Map<int, int> ratings, Ref<RatingMaster> ratingMaster);

 private:
  Ref<RatingAssignedMusicGridView> _view;
  Ref<Text> _description;
};

/// A rating's rewards for every mileage rank, with the player's own marked.
class RatingRewardTablePopup : public ZVNPopupContentBase {
  COMPONENT(RatingRewardTablePopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<RatingMaster> ratingMaster);

 private:
  Ref<RatingRewardTableView> _ratingRewardTable;
  /// By `MileageRank`.
  Array<Ref<GameObject>> _mileageRankFrame;
};

/// Charts' ratings and their sum.
class RatingDetailPopup : public ZVNPopupContentBase {
  COMPONENT(RatingDetailPopup, ZVNPopupContentBase);

 public:
  /// `ratings` is by chart id.
  Task<> ShowAsync(Map<int, int> ratings);

 private:
  Ref<UserRatingGridView> _view;
  Ref<Text> _highScoreRatingText;
};

}  // namespace Game
