#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "pumice/asset_management/master_forward_reference.h"
#include "shared/enums/user_enums.h"

namespace Game {

/// Rating id → chart id → the chart's rating value, one chart for each song.
using RatingDetail = Map<int, Map<int, int>>;

/// A measure of a player's best scores over a set of songs, or a total of such measures.
struct RatingMaster : MasterBase<int, RatingMaster>, ITermMaster<RatingMaster> {
  int Id = 0;
  NullableString Name;
  DateTime StartDate;
  DateTime EndDate;
  Array<int> Ratings;          ///< What a composite rating is made of; empty for a single one.
  int MusicNumber = 0;         ///< How many of the best songs count.
  bool VaryByMileage = false;  ///< Its rewards depend on the mileage rank.
  MASTER(RatingMaster, (Id), Id, Name, StartDate, EndDate, Ratings, MusicNumber, VaryByMileage);

  static constexpr int AllTotalId = 1;

  static Array<Ref<RatingMaster>> GetOpenRating();
  /// The current monthly rating, or empty.
  static Ref<RatingMaster> GetOpenSingleRating();
  /// The id of the highest rank that the value reaches; 1 when it reaches none.
  static int GetRatingRank(const Ref<RatingMaster>& master, int ratingValue, MileageRank mileageRank);

  /// Unlike the term, this excludes `EndDate` itself.
  bool IsOpen() const;
  bool IsAllTotal() const { return Id == AllTotalId; }
  bool IsSingle() const { return !IsAllTotal() && Ratings.IsEmpty(); }
  /// The ratings that this one is made of and that have begun.
  Array<Ref<RatingMaster>> IncludingRatings() const;
  Array<Ref<MusicMaster>> GetMusics() const;
  Array<Ref<RatingRewardMaster>> GetRewards() const;

  /// The value of each song's best chart among `clearInfos` (by chart id), highest first.
  Map<int, int> GetChartValues(const Map<int, Ref<ClearInfo>>& clearInfos) const;
  /// This rating from the player's own records; the all-total rating has none.
  std::optional<RatingDetail> GetCurrentRatingDetail() const;
  /// The same for all open ratings that are not composite.
  static RatingDetail GetCurrentRatingDetails();

  /// Computed here while the rating is open, and asked of the server afterwards.
  Task<std::optional<RatingDetail>> GetSingleRatingDetailAsync() const;
  Task<std::optional<RatingDetail>> GetTotalRatingDetailsAsync() const;
  Task<std::optional<RatingDetail>> GetRatingDetailsAsync() const;
};

/// One song of a single rating.
struct RatingMusicMaster : MasterBase<int, RatingMusicMaster> {
  int Id = 0;
  MASTER_REFERENCE(RatingMaster, Rating);
  MASTER_FORWARD_REFERENCE(MusicMaster, Music);
  MASTER(RatingMusicMaster, (Id), Id, RatingPrimaryKey, MusicPrimaryKey);
};

/// One rating rank; a higher id is better.
struct RatingRankMaster : MasterBase<int, RatingRankMaster> {
  int Id = 0;
  NullableString Name;
  MASTER(RatingRankMaster, (Id), Id, Name);
};

/// The rank and reward that a rating value reaches.
struct RatingRewardMaster : MasterBase<int, RatingRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(RatingMaster, Rating);
  MASTER_REFERENCE(RatingRankMaster, Rank);
  Shared::MileageRank MileageRank{};
  int RequireRating = 0;
  MASTER_REFERENCE(RewardMaster, Reward);
  MASTER(RatingRewardMaster, (Id), Id, RatingPrimaryKey, RankPrimaryKey, MileageRank, RequireRating, RewardPrimaryKey);
};

}  // namespace Game
