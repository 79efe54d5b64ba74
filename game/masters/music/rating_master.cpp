/*
 * Selects the ratings that are running, turns a rating value into a rank and reduces a player's
 * records to one chart value for each song. Both static lookups leave it to IsOpen what counts as
 * running. GetRatingRank and GetChartValues work from the reward and song rows that point back at
 * the rating.
 */
#include "game/masters/music/rating_master.h"

#include "game/masters/date_time_helper.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/clear_info.h"

namespace Game {

Array<Ref<RatingMaster>> RatingMaster::GetOpenRating() {
  return Where([](const auto& rating) { return rating->IsOpen(); });
}

Ref<RatingMaster> RatingMaster::GetOpenSingleRating() {
  return FirstOrDefault([](const auto& rating) { return rating->IsOpen() && rating->IsSingle(); });
}

int RatingMaster::GetRatingRank(const Ref<RatingMaster>& master, int ratingValue, MileageRank mileageRank) {
  const auto reached = master->GetRewards().Where([&](const auto& step) {
    // The mileage rank matters only if the rating varies by it. With steps at 0, 1000 and 2000, a
    // value of 1500 reaches the first two, and the higher rank id of these is the result.
    return (!master->VaryByMileage || step->MileageRank == mileageRank) && step->RequireRating <= ratingValue;
  });
  return reached.IsEmpty() ? 1 : reached.Max([](const auto& step) { return step->Rank()->Id; });
}

bool RatingMaster::IsOpen() const {
  const DateTime now = DateTimeHelper::Now();
  // As the end is excluded, a rating that ends just as the next begins is not open together with
  // it.
  return StartDate <= now && now < EndDate;
}

Array<Ref<RatingMaster>> RatingMaster::IncludingRatings() const {
  // The all-total rating ignores its Ratings list and takes the single ones. An id without a row
  // gives an empty entry, which the filter below drops.
  const auto named = IsAllTotal() ? Where([](const auto& rating) { return rating->IsSingle(); })
                                  : Ratings.Select([](int id) { return GetOrDefault(id); });
  // Ratings that have ended stay in.
  return named.Where([](const auto& rating) { return rating && rating->StartDate <= DateTimeHelper::Now(); });
}

Array<Ref<MusicMaster>> RatingMaster::GetMusics() const {
  return RatingMusicMaster::Where([&](const auto& row) { return row->RatingPrimaryKey == Id; })
      .Select([](const auto& row) { return row->Music(); });
}

Array<Ref<RatingRewardMaster>> RatingMaster::GetRewards() const {
  return RatingRewardMaster::Where([&](const auto& row) { return row->RatingPrimaryKey == Id; });
}

Map<int, int> RatingMaster::GetChartValues(const Map<int, Ref<ClearInfo>>& clearInfos) const {
  const auto musicIdOf = [](const auto& record) { return ChartMaster::Get(record.Key)->MusicPrimaryKey; };
  const auto valueOf = [](const auto& record) {
    return LiveCalculator::CalcNewMusicHighScoreRating(record.Value->SoloScore);
  };
  const auto musicIds = GetMusics().Select([](const auto& music) { return music->Id; }).ToSet();
  const auto counts = [&](const auto& record) {
    const Ref<ClearInfo>& info = record.Value;
    // The chart lookup comes last, so empty, unscored or uncleared records are dropped without it.
    return info && info->SoloScore >= 1 && info->ClearRank != ClearRank::NotClear &&
           musicIds.Contains(musicIdOf(record));
  };

  // Scores of 900000 and 950000 on two charts of one song leave only the second chart. The result
  // is not cut to MusicNumber.
  return clearInfos.Entries()
      .Where(counts)
      .GroupBy(musicIdOf)
      .Values()
      .Select(
          [](const auto& records) { return records.MaxBy([](const auto& record) { return record.Value->SoloScore; }); })
      .OrderByDescending(valueOf)
      .ToMap([](const auto& record) { return record.Key; }, valueOf);
}

}  // namespace Game
