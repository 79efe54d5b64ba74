/*
 * Picks a song's difficulty and falls back to another when the wanted one is locked.
 */
#include "game/app/difficulty_select_model.h"

#include "game/app/player_songs.h"

namespace Game {

DifficultySelectModel::DifficultySelectModel(int musicId, ChartDifficulty defaultDifficulty)
    : _models(Player::Songs().GetAllDifficultyChartModels(musicId)), _currentDifficulty(defaultDifficulty) {
  using enum ChartDifficulty;
  // A locked default gives way to the hardest open one below expert. If nothing is open, the
  // choice ends on expert, locked or not.
  for (const ChartDifficulty candidate : {defaultDifficulty, Hard, Normal, Easy}) {
    _currentDifficulty = candidate;
    if (IsUnlocked(candidate)) return;
  }
  _currentDifficulty = Expert;
}

bool DifficultySelectModel::IsUnlocked(ChartDifficulty difficulty) const {
  const auto chart = _models.GetValueOrDefault(difficulty);
  return chart && chart->IsUnlocked();
}

bool DifficultySelectModel::ChangeChartDifficulty(ChartDifficulty requested) {
  // Steps from the request towards the present choice, so the enum's values must be consecutive.
  // From normal, a locked expert leads to hard if that is open, else back to normal. Requesting
  // the present difficulty returns true even if it is locked.
  const int step = requested < _currentDifficulty ? 1 : -1;
  ChartDifficulty candidate = requested;
  while (candidate != _currentDifficulty && !IsUnlocked(candidate)) {
    candidate = static_cast<ChartDifficulty>(ToInt(candidate) + step);
  }
  _currentDifficulty = candidate;
  return candidate == requested;
}

}  // namespace Game
