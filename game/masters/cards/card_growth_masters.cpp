/*
 * Converts between a card's total affection and its level, and lists the rewards between two
 * levels. The steps before the last hold rising totals, while the last repeats without end and
 * holds a cost per level. All three level functions rely on that layout, so they must change
 * together.
 */
#include "game/masters/cards/card_growth_masters.h"

#include <algorithm>

namespace Game {

Ref<Reward> CardAffectionRewardMaster::ToRewardOf(int cardId) const {
  const auto reward = ToReward();
  if (reward->Category == RewardCategory::Episode) reward->Id = cardId;
  reward->EpisodeCategory = EpisodeCategory::Card;
  return reward;
}

int GetLevelFromAffection(const Array<Ref<CardAffectionRewardMaster>>& steps, int affection) {
  const int loopIndex = steps.Count() - 1;
  for (int level = 0; level < loopIndex; ++level) {
    if (affection < steps[level]->Affection) return level;
  }
  // With steps of 100, 300 and 500, an affection of 1400 leaves a surplus of 1100, which pays two
  // loops and gives level 4.
  const int surplus = affection - steps[loopIndex - 1]->Affection;
  const int loopCost = steps[loopIndex]->Affection;
  // A loop cost of 0 stops the level at loopIndex.
  return loopIndex + (loopCost != 0 ? surplus / loopCost : 0);
}

int GetAffectionFromLevel(const Array<Ref<CardAffectionRewardMaster>>& steps, int level) {
  const int loopIndex = steps.Count() - 1;
  if (level == 0) return 0;
  if (level <= loopIndex) return steps[level - 1]->Affection;
  return steps[loopIndex - 1]->Affection + steps[loopIndex]->Affection * (level - loopIndex);
}

Array<AffectionLevelUpReward> GetLevelUpRewards(const Array<Ref<CardAffectionRewardMaster>>& steps, int levelBefore,
                                                int levelAfter) {
  const int loopIndex = steps.Count() - 1;
  Array<AffectionLevelUpReward> rewards;
  for (int level = levelBefore; level < levelAfter; ++level) {
    // Going from level to level + 1 grants steps[level]: with three steps, levels 1 to 4 grant
    // step 1, then step 2 twice as a loop.
    rewards.Add({.IsLoop = level >= loopIndex, .Reward = steps[std::min(level, loopIndex)]});
  }
  return rewards;
}

}  // namespace Game
