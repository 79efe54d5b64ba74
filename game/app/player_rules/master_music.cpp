/*
 * Decides whether a song is listed and gathers the chart values behind a rating. An open rating is
 * worked out from the player's own clear records, a closed single one is fetched from the server,
 * and a total is put together from the single ratings that it includes.
 */
#include "game/app/api_client.h"
#include "game/app/player_songs.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/music/rating_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/live_service.h"

namespace Game {

bool MusicRules::CanShow(const MusicMaster& music) {
  // Owning the song stands in for its unlock date, but not for its term or the hidden flag.
  return music.IsValidTerm() && !music.IsHidden &&
         (DateTimeHelper::Now() >= music.UnlockDate || Player::Songs().Musics().Contains(music.Id));
}

std::optional<RatingDetail> RatingMaster::GetCurrentRatingDetail() const {
  if (IsAllTotal()) return std::nullopt;
  return RatingDetail{{Id, GetChartValues(Player::Songs().ClearInfos())}};
}

RatingDetail RatingMaster::GetCurrentRatingDetails() {
  RatingDetail details;
  for (const auto& rating : GetOpenRating()) {
    if (rating->Id == 0 || !rating->Ratings.IsEmpty()) continue;
    // A rating without values still gets an entry, an empty one, so each rating that passes the
    // test above can be found by its id.
    details.Add(rating->Id, rating->GetCurrentRatingDetail().value_or(RatingDetail()).GetValueOrDefault(rating->Id));
  }
  return details;
}

Task<std::optional<RatingDetail>> RatingMaster::GetSingleRatingDetailAsync() const {
  if (!IsSingle()) co_return std::nullopt;
  if (IsOpen()) co_return GetCurrentRatingDetail();

  RatingDetail detail = co_await ApiClient::Create<ILiveService>().GetRatingAsync(Id);
  auto* scores = detail.Find(Id);
  // No scores at all is reported as no detail, not as an empty one.
  if (!scores || scores->IsEmpty()) co_return std::nullopt;

  // The server's values are converted in place, so the caller must not convert them again.
  for (auto& [chartId, value] : *scores) value = LiveCalculator::CalcNewMusicHighScoreRating(value);
  co_return detail;
}

Task<std::optional<RatingDetail>> RatingMaster::GetTotalRatingDetailsAsync() const {
  if (IsSingle()) co_return std::nullopt;

  RatingDetail details;
  for (const auto& rating : IncludingRatings()) {
    // Awaited one by one, so closed ratings cost one request after another.
    const auto detail = co_await rating->GetSingleRatingDetailAsync();
    details.Set(rating->Id, detail.value_or(RatingDetail()).GetValueOrDefault(rating->Id));
  }
  co_return details;
}

Task<std::optional<RatingDetail>> RatingMaster::GetRatingDetailsAsync() const {
  return IsSingle() ? GetSingleRatingDetailAsync() : GetTotalRatingDetailsAsync();
}

}  // namespace Game
