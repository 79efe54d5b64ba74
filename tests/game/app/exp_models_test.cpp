/*
 * Checks what a level-up gauge shows while it runs: the experience total and the amount left to
 * the next level, read at fractional levels from a table passed in as a function.
 */
#include "game/app/exp_models.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

/// Level 2 at 100 and level 3, the highest, at 300.
std::optional<int> ThreeLevels(int level) {
  if (level < 1 || level > 3) return std::nullopt;
  return std::array{0, 100, 300}[level - 1];
}

TEST(ExpDiffModel, FiguresBesideARunningGaugeCountWithIt) {
  const auto model = New<ExpDiffModel>(Level::Create(1, 0), Level::Create(2, 160), &ThreeLevels);
  struct Case {
    float LevelAndProgress;
    int Exp;
    std::optional<int> ToNextLevel;
  };
  // The fraction runs between two table entries: 2.25 is 100 plus a quarter of the 200 up to level
  // 3, so 150, with 150 left. At the highest level there is no next one, hence the empty optional.
  for (const auto& [at, exp, toNext] : {Case{1, 0, 100}, Case{1.5f, 50, 50}, Case{2.25f, 150, 150},
                                        Case{model->After().LevelAndProgress(), 160, 140}, Case{3, 300, {}}}) {
    EXPECT_EQ(model->ExpAt(at), exp) << at;
    EXPECT_EQ(model->ExpToNextLevelAt(at), toNext) << at;
  }
  EXPECT_EQ(model->After().ExpToNextLevel, 140);
}

}  // namespace
}  // namespace Game
