/*
 * Joins a chart's master data with the player's record to tell its rank, its movie mode and
 * whether it is open.
 */
#include "game/app/chart_model.h"

#include "game/app/player_songs.h"
#include "game/app/save_data/movie_mode_save_data.h"
#include "game/masters/music/chart_master.h"
#include "shared/logic/live_calculator.h"

namespace Game {

// An empty record replaces a null one, so the methods read `ClearInfo` without testing it.
ChartModel::ChartModel(Ref<ChartMaster> master, Ref<Shared::ClearInfo> clearInfo)
    : Master(master), ClearInfo(clearInfo ? clearInfo : New<Shared::ClearInfo>()) {}

std::optional<ScoreRank> ChartModel::GetScoreRank(ScoreViewType type) const {
  if (type == ScoreViewType::Score) return ScoreRank();
  // A technical score of 0 means no rank at all, not the lowest one.
  if (ClearInfo->TechnicalScore == 0) return std::nullopt;
  return LiveCalculator::GetTechnicalScoreRank(ClearInfo->TechnicalScore);
}

bool ChartModel::IsMovieMode() const {
  const int musicId = Master->MusicPrimaryKey;
  return MovieModeSaveData::Instance()->OnMusicIds.Contains(musicId) && Player::Songs().HasMovie(musicId);
}

bool ChartModel::IsUnlocked() const {
  if (Master->Difficulty != ChartDifficulty::Expert) return true;
  // For an expert chart of level 26, a clear of any chart of level 26 or more will do, and so will
  // the same song's hard chart at level 18. Entries that were played but not cleared do not count.
  return Player::Songs().ClearInfos().Entries().Any([this](const auto& entry) {
    if (entry.Value->ClearRank == ClearRank::NotClear) return false;
    const auto cleared = ChartMaster::Get(entry.Key);
    return cleared->Level >= Master->Level ||
           (cleared->Difficulty == ChartDifficulty::Hard && cleared->MusicPrimaryKey == Master->MusicPrimaryKey);
  });
}

}  // namespace Game
