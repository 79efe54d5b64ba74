/*
 * Answers for card, rank reward and club item rows where the result depends on the signed-in
 * player's cards. The CardMaster methods also work signed out, by falling back to the row's own
 * values, while the rank rewards need a loaded record.
 */
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/club/club_item_master.h"
#include "shared/objects/card.h"
#include "shared/objects/reward.h"

namespace Game {

Ref<SkillMaster> CardMaster::GetSkillParameter(bool ignoreOverwrite) const {
  // A card that is not owned, one without an overwrite and an overwrite without a skill id all end
  // at the row's own skill.
  const auto owned = ignoreOverwrite || !Player::IsSignedIn() ? nullptr : Player::Cards().Find(Id);
  if (owned && owned->OverwriteParameter && owned->OverwriteParameter->SkillId) {
    return SkillMaster::Get(*owned->OverwriteParameter->SkillId);
  }
  return SkillParameter();
}

int CardMaster::GetClothCardId(bool usePlayerChoice) const {
  if (!usePlayerChoice || !Player::IsSignedIn()) return GetClothCardId();
  return Player::Cards().CharacterClothes().GetValueOrDefault(Character()->CharacterId(), GetClothCardId());
}

Array<Ref<Reward>> CharacterRankRewardMaster::GetRankUpRewards(const Array<int>& idHistories, int rankBefore) {
  // The rank is the one now in the record, so the update has to come first: with 3 before and 5
  // now, the rewards of ranks 4 and 5 are returned. The first id stands for the character, so the
  // list must not be empty.
  const int rank = Player::Cards().GetCharacterRank(idHistories[0]);
  return GetList(idHistories)
      .Where([&](const auto& entry) { return rankBefore < entry.Rank && entry.Rank <= rank; })
      .Select([](const auto& entry) { return entry.Reward; });
}

int ClubItemDetailMaster::GetEffectTotalDiff(const Array<Ref<Card>>& cards) const {
  // An empty slot adds 0.
  return cards.Sum([&](const auto& card) { return card ? GetEffectDiff(card->Master(), card->GetParameters()) : 0; });
}

}  // namespace Game
