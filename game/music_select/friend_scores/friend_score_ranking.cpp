/*
 * Merges the player with the friends, sorts them by score and numbers the places so that equal
 * scores share one.
 */
#include "game/music_select/friend_scores/friend_score_ranking.h"

namespace Game {

Array<FriendScoreRankingData> RankFriendScores(const Ref<UserClearInfo>& own, const Array<Ref<UserClearInfo>>& friends,
                                               ScoreViewType type) {
  const auto toRow = [&](const Ref<UserClearInfo>& entry) {
    // Someone without clear info ranks with 0 points.
    const int point = entry->ClearInfo ? entry->ClearInfo->GetScore(type) : 0;
    return FriendScoreRankingData{.Point = point, .IsMyself = entry == own, .Entry = entry};
  };
  auto rows = friends.Concat({own}).Select(toRow).OrderByDescending([](const FriendScoreRankingData& row) {
    // In descending order true comes before false, so the flags settle ties in points.
    return std::tuple(row.Point, row.IsMyself, row.Entry->Status == FriendStatus::FavoriteFriend);
  });
  for (int index = 0; index < rows.Count(); ++index) {
    const bool isTied = index > 0 && rows[index].Point == rows[index - 1].Point;
    // A tie uses up the places after it: 900, 900 and 700 points give places 1, 1 and 3.
    rows[index].Rank = isTied ? rows[index - 1].Rank : index + 1;
  }
  return rows;
}

}  // namespace Game
