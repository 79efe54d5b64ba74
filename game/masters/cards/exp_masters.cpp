/*
 * Answers what a level needs or restores. The LevelToExp methods share one template, which gives
 * no value for a level that the table lacks, such as one past the last.
 */
#include "game/masters/cards/exp_masters.h"

#include "engine/core/format.h"

namespace Game {

namespace {

template <class Row>
std::optional<int> TotalExpOf(int level) {
  if (const auto row = Row::GetOrDefault(level)) return row->TotalExp;
  return std::nullopt;
}

}  // namespace

std::optional<int> UnitExpMaster::LevelToExp(int level) { return TotalExpOf<UnitExpMaster>(level); }

std::optional<int> UserExpMaster::LevelToExp(int level) { return TotalExpOf<UserExpMaster>(level); }

int UserExpMaster::GetRecoveryVoltage(int previousLevel, int currentLevel) {
  // Going from level 3 to 5 adds the rows of levels 4 and 5; equal levels give 0.
  return Where([&](const auto& row) { return previousLevel < row->Level && row->Level <= currentLevel; })
      .Sum([](const auto& row) { return row->RecoveryVoltage; });
}

std::optional<int> ParameterLevelMaster::LevelToExp(int level) { return TotalExpOf<ParameterLevelMaster>(level); }

std::string ParameterLevelMaster::EffectValueText() const { return Format("+{0:F1}%", EffectValue); }

}  // namespace Game
