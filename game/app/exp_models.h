#pragma once

#include "game/prelude.h"
#include "shared/objects/level.h"

namespace Game {

/// A level and how far it is on the way to the next.
struct ExpGaugeModel {
  ExpGaugeModel() = default;
  ExpGaugeModel(const Ref<Shared::Level>& level, const LevelToExp& levelToExp);

  /// For gauges that run across levels.
  float LevelAndProgress() const { return static_cast<float>(Level->Value) + (IsMaxLevel ? 0 : Progress); }

  Ref<Shared::Level> Level;
  bool IsMaxLevel = false;
  /// From 0 to 1; 1 at the highest level.
  float Progress = 0;
  int ExpToNextLevel = 0;
};

/// A level before and after a gain, for animating from one to the other with t from 0 to 1.
class ExpDiffModel : public RefCounted {
 public:
  ExpDiffModel(const Ref<Level>& before, LevelToExp levelToExp);
  ExpDiffModel(const Ref<Level>& before, const Ref<Level>& after, LevelToExp levelToExp);

  const ExpGaugeModel& Before() const { return _before; }
  /// Has no level until one is given.
  const ExpGaugeModel& After() const { return _after; }
  void UpdateLevel(const Ref<Level>& after) { _after = ExpGaugeModel(after, _levelToExp); }

  int GetExp() const { return _after.Level->Exp - _before.Level->Exp; }
  std::pair<int, int> Levels() const { return {_before.Level->Value, _after.Level->Value}; }
  bool IsLevelUp() const { return Levels().first < Levels().second; }

  /// `Lerp(&ExpGaugeModel::LevelAndProgress, t)`.
  template <class Getter>
  float Lerp(Getter get, float t) const {
    const auto from = static_cast<float>(std::invoke(get, _before));
    return from + std::clamp(t, 0.0f, 1.0f) * (static_cast<float>(std::invoke(get, _after)) - from);
  }
  int LerpExpToNextLevel(float t) const;
  /// The experience where a gauge that runs across levels stands, so that figures beside it can count with it.
  int ExpAt(float levelAndProgress) const;
  /// What is left from there to the next level; nothing at the highest level.
  std::optional<int> ExpToNextLevelAt(float levelAndProgress) const;

 private:
  LevelToExp _levelToExp;
  ExpGaugeModel _before;
  ExpGaugeModel _after;
};

}  // namespace Game
