#pragma once

#include "game/app/chart_model.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// A song's charts and the difficulty chosen for it, which is not a locked one as long as any is open.
class DifficultySelectModel : public RefCounted {
 public:
  DifficultySelectModel(int musicId, ChartDifficulty defaultDifficulty);

  /// Empty only for a song without charts.
  Ref<Game::ChartModel> ChartModel() const { return _models.GetValueOrDefault(_currentDifficulty); }
  /// A missing chart counts as locked.
  bool IsUnlocked(ChartDifficulty difficulty) const;
  /// Takes the first open difficulty on the way from `requested` back to the present one; true if that is `requested`.
  bool ChangeChartDifficulty(ChartDifficulty requested);

 private:
  Map<ChartDifficulty, Ref<Game::ChartModel>> _models;
  ChartDifficulty _currentDifficulty;
};

}  // namespace Game
