/*
 * Turns a level's experience into gauge values and works out the figures between two such states.
 * The level table comes in as a function that gives the total experience at which a level begins,
 * and a missing entry for the next level is what marks the highest one.
 */
#include "game/app/exp_models.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/math/scalar.h"

namespace Game {

ExpGaugeModel::ExpGaugeModel(const Ref<Shared::Level>& level, const LevelToExp& levelToExp) : Level(level) {
  const auto next = levelToExp(level->Value + 1);
  IsMaxLevel = !next;
  if (IsMaxLevel) {
    Progress = 1;
    return;
  }
  const int current = levelToExp(level->Value).value();
  // With borders 100 and 300, an experience of 150 gives 50 / 200 = 0.25. Equal borders would
  // divide by zero, so Progress then keeps its 0.
  if (current != *next)
    Progress = Clamp01(static_cast<float>(level->Exp - current) / static_cast<float>(*next - current));
  ExpToNextLevel = *next - level->Exp;
}

// The function is moved into its member first because _before is built by calling it; the members'
// declaration order guarantees this.
ExpDiffModel::ExpDiffModel(const Ref<Level>& before, LevelToExp levelToExp)
    : _levelToExp(std::move(levelToExp)), _before(before, _levelToExp) {}

ExpDiffModel::ExpDiffModel(const Ref<Level>& before, const Ref<Level>& after, LevelToExp levelToExp)
    : ExpDiffModel(before, std::move(levelToExp)) {
  UpdateLevel(after);
}

int ExpDiffModel::LerpExpToNextLevel(float t) const {
  const int exp = TruncateToInt(Lerp([](const ExpGaugeModel& gauge) { return gauge.Level->Exp; }, t));
  // Goes one level past the last to reach the border above it. A level without an entry compares
  // as less than any number and is skipped.
  for (int level = Levels().first; level <= Levels().second + 1; ++level) {
    if (const auto border = _levelToExp(level); border > exp) return *border - exp;
  }
  return 0;
}

int ExpDiffModel::ExpAt(float levelAndProgress) const {
  const int level = TruncateToInt(levelAndProgress);
  const int current = _levelToExp(level).value_or(0);
  const auto next = _levelToExp(level + 1);
  if (!next) return current;
  const float progress = levelAndProgress - static_cast<float>(level);
  // The reverse of the gauge's progress: 2.25 with borders 100 and 300 gives 100 + 50 = 150.
  return current + static_cast<int>(std::lround(progress * static_cast<float>(*next - current)));
}

std::optional<int> ExpDiffModel::ExpToNextLevelAt(float levelAndProgress) const {
  const auto next = _levelToExp(TruncateToInt(levelAndProgress) + 1);
  if (!next) return std::nullopt;
  return *next - ExpAt(levelAndProgress);
}

}  // namespace Game
