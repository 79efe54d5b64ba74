#pragma once

#include "game/prelude.h"
#include "shared/objects/level.h"

namespace Game {

/// A level and how far it is towards the next.
struct ExpGaugeModel {
  ExpGaugeModel(const Ref<Objects::Level>& level, const LevelToExp& levelToExp);

  /// For a gauge that runs on across levels.
  float LevelAndProgress() const { return static_cast<float>(Level->Value) + (IsMaxLevel ? 0 : Progress); }

  Ref<Objects::Level> Level;
  bool IsMaxLevel = true;
  /// From 0 to 1.
  float Progress = 1;
  int ExpToNextLevel = 0;
};

/// Experience before and after a gain, for an animation to run between. Until it is told more, nothing was gained.
class ExpDiffModel {
 public:
  ExpDiffModel(const Ref<Level>& before, const LevelToExp& levelToExp) : ExpDiffModel(before, before, levelToExp) {}
  ExpDiffModel(const Ref<Level>& before, const Ref<Level>& after, const LevelToExp& levelToExp)
      : Before(before, levelToExp), After(after, levelToExp), _levelToExp(levelToExp) {}

  void UpdateLevel(const Ref<Level>& after) { After = {after, _levelToExp}; }

  int GetExp() const { return After.Level->Exp - Before.Level->Exp; }
  std::pair<int, int> Levels() const { return {Before.Level->Value, After.Level->Value}; }
  bool IsLevelUp() const { return Before.Level->Value < After.Level->Value; }

  /// Any value of a gauge at `progress` of the way: `Lerp(&ExpGaugeModel::LevelAndProgress, 0.5f)`.
  float Lerp(const std::function<float(const ExpGaugeModel&)>& valueOf, float progress) const;
  int LerpExpToNextLevel(float progress) const;

  ExpGaugeModel Before;
  ExpGaugeModel After;

 private:
  LevelToExp _levelToExp;
};

}  // namespace Game
