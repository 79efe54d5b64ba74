/*
 * Pays the rewards of character ranks newly reached, comparing an earlier rank with the present
 * one.
 */
#include "devserver/cards/character_ranks.h"

#include "devserver/accounts/rewards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_rank_reward_master.h"

namespace DevServer {

void GrantRankRewards(const Account& account, const CharacterMaster& character, int rankBefore) {
  const int rank = account.User()->GetCharacterRank(character.CharacterId());
  for (const RankReward& entry : CharacterRankRewardMaster::GetList(character.IdHistories)) {
    // From rank 3 to 5 this pays 4 and 5; an unchanged rank pays nothing.
    if (rankBefore < entry.Rank && entry.Rank <= rank) Grant(account, entry.Reward);
  }
}

}  // namespace DevServer
