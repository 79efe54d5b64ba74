/*
 * Merges reward rows and the character episodes that open at a rank into one list sorted by rank.
 */
#include "game/masters/characters/character_rank_reward_master.h"

#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "shared/enums/common_enums.h"
#include "shared/objects/reward.h"

namespace Game {

Array<RankReward> CharacterRankRewardMaster::GetList(const Array<int>& idHistories) {
  auto rewards = Where([&](const auto& row) {
                   return row->IsValidTerm() && (row->CharacterId == 0 || idHistories.Contains(row->CharacterId));
                 }).Select([](const auto& row) { return RankReward{row->CharacterRank, row->ToReward()}; });

  for (const auto& chapter : CharacterEpisodeMaster::GetList(idHistories)) {
    const auto condition = chapter->GetEpisode()->Conditions().FirstOrDefault(
        [](const auto& row) { return row->Category == ConditionCategory::CharacterRank; });
    // An episode without a rank condition is not earned by rank, so it is left out.
    if (!condition) continue;

    // The unlock carries the chapter's id, not the episode's.
    const auto unlock = Reward::Create(RewardCategory::Episode, chapter->Id, 0);
    unlock->EpisodeCategory = EpisodeCategory::Character;
    // The rank is the second value of the condition, which must therefore hold at least two.
    rewards.Add({condition->Value[1], unlock});
  }
  return rewards.OrderBy([](const auto& reward) { return reward.Rank; });
}

}  // namespace Game
