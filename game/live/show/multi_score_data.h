#pragma once

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "game/prelude.h"
#include "shared/logic/live_calculator.h"

namespace Game {

/// The scores of a room's members, which fill one gauge together.
struct MultiScoreData : RefCounted {
  static constexpr int MemberCount = 4;

  explicit MultiScoreData(int targetScore) : TargetScore(targetScore) {}

  Shared::ScoreRank ScoreRank() const { return LiveCalculator::GetScoreRank(Scores.Sum(), TargetScore); }

  int TargetScore;
  /// The player comes first.
  Array<int> Scores = Array<int>::OfSize(MemberCount);
};

}  // namespace Game
