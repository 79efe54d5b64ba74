/*
 * Keeps the song picker's choices, with separate difficulties for single songs and medleys, and
 * builds the per-song models from them. Setters change only the copy in memory, so the caller must
 * save afterwards.
 */
#include "game/app/save_data/music_select_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/app/difficulty_select_model.h"

namespace Game {

DEFINE_RECORD_AS(MusicSelectSaveData, "MusicSelectSaveData");
DEFINE_RECORD_AS(MusicTabSaveData, "MusicTabSaveData");

ChartDifficulty PickedDifficulty(ChartDifficulty single, ChartDifficulty medley, bool isMedley) {
  if (isMedley) return medley;
  // Only the single difficulty has this fallback; a medley's None is returned as it is.
  return single == ChartDifficulty::None ? ChartDifficulty::Easy : single;
}

ChartDifficulty MusicSelectSaveData::GetDifficulty(bool isMedley) const {
  return PickedDifficulty(SingleDifficulty, MedleyDifficulty, isMedley);
}

void MusicSelectSaveData::SetDifficulty(ChartDifficulty difficulty, bool isMedley) {
  // The conditional yields the member itself, so the assignment lands in one of the two and leaves
  // the other alone.
  if (difficulty != ChartDifficulty::None) (isMedley ? MedleyDifficulty : SingleDifficulty) = difficulty;
}

// A cursor: a disk that refuses it costs the player a song that the next visit chooses again.
void MusicSelectSaveData::ResetAndSaveRecommend() {
  ForceSelectChartId = 0;
  SaveSoon();
}

Array<Ref<DifficultySelectModel>> MusicSelectSaveData::CreateDifficultySelectModels(const Array<int>& musicIds) const {
  // Two ids or more count as a medley; one or none reads the single difficulty.
  const ChartDifficulty difficulty = GetDifficulty(musicIds.Count() > 1);
  return musicIds.Select([&](int musicId) { return New<DifficultySelectModel>(musicId, difficulty); });
}

void MusicTabSaveData::SaveSkipTagTips(bool isSkipTagTips) {
  _isSkipTagTips = isSkipTagTips;
  SaveOrLater();
}

}  // namespace Game
