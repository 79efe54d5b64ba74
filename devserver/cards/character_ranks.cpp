#include "devserver/cards/character_ranks.h"

#include "devserver/accounts/rewards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_rank_reward_master.h"

namespace DevServer {

int CharacterRank(const Account& account, const CharacterMaster& character) {
  const Ref<UserResponse> user = account.User();
  int rank = user->Inventory->BonusDigRankLevel.GetValueOrDefault(character.CharacterId());
  for (const auto& card : user->Cards().Values()) {
    if (card->CharacterId() == character.CharacterId()) rank += card->GetCharacterRankValue();
  }
  return rank;
}

void GrantRankRewards(const Account& account, const CharacterMaster& character, int rankBefore) {
  const int rank = CharacterRank(account, character);
  for (const RankReward& entry : CharacterRankRewardMaster::GetList(character.IdHistories)) {
    if (rankBefore < entry.Rank && entry.Rank <= rank) Grant(account, entry.Reward);
  }
}

}  // namespace DevServer
