/*
 * Turns a live's result into pairs of levels before and after, and writes the new state to the
 * player as it goes. Every "before" is read from the player ahead of the matching update, so the
 * order of reading and storing must be kept. A second model made from the same result would start
 * from levels that are already raised.
 */
#include "game/live_result/exp/live_result_exp_model.h"
#include "game/live/live_mode.h"

#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/live/live_start_info.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/characters/unit_master.h"

namespace Game {

LiveResultExpModel::LiveResultExpModel(const LiveStartInfo& startInfo, const LiveResult& result) {
  const Ref<Level> level = Player::Profile().Level();
  // Without a modified level both ends are the same, which gives a gain of nothing rather than a
  // missing model.
  UserModel =
      New<ExpDiffModel>(level, result.ModifiedUserLevel ? result.ModifiedUserLevel : level, &UserExpMaster::LevelToExp);
  Player::UpdateUserLevel(result.ModifiedUserLevel);

  const bool isLent = startInfo.Mode().Results(startInfo).LendsCards;
  for (const auto& card : result.Cards) AddCard(card, isLent);

  for (const int unitId : Player::Cards().UnitLevels().Keys().Order()) {
    const auto unit = UnitMaster::GetOrDefault(unitId);
    if (!unit || !unit->CanTraining) continue;
    const Ref<Level> before = Player::Cards().UnitLevels()[unitId];
    const Ref<Level> after = result.ModifiedUnits.GetValueOrDefault(unitId);
    UnitModels.Add(unitId, New<ExpDiffModel>(before, after ? after : before, &UnitExpMaster::LevelToExp));
    Player::UpdateUnitLevel(unitId, after);
  }
}

void LiveResultExpModel::AddCard(const Ref<Card>& card, bool isBorrowed) {
  const auto steps = card->Master()->GetAffectionRewardMasters();
  const auto levelToExp = [steps](int level) { return std::optional(GetAffectionFromLevel(steps, level)); };
  const Ref<Card> stored = Player::Cards().Find(card->Id);
  if (isBorrowed || !stored) {
    // A model is added even for a card that gains nothing, because the experience view matches
    // cells to the result's cards by index. The return also skips the rewards and the player's
    // update.
    CardAffectionModels.Add(New<ExpDiffModel>(Level::Create(0), Level::Create(0), levelToExp));
    return;
  }

  const auto levelOf = [&](const Card& of) {
    return Level::Create(GetLevelFromAffection(steps, of.Affection), of.Affection);
  };
  const auto [before, after] =
      CardAffectionModels.Add(New<ExpDiffModel>(levelOf(*stored), levelOf(*card), levelToExp))->Levels();
  for (const auto& reached : GetLevelUpRewards(steps, before, after))
    AffectionRewards.Add(reached.Reward->ToRewardOf(card->Id));

  const Ref<CharacterMaster> character = card->Master()->Character();
  // Must be read before UpdateCards stores the card's new affection, or the rank could already be
  // the raised one and its rewards would be missed.
  const int rankBefore = Player::Cards().GetCharacterRank(character->CharacterId());
  Player::UpdateCards({{card->Id, card}});
  CharacterRankUpRewards.AddRange(CharacterRankRewardMaster::GetRankUpRewards(character->IdHistories, rankBefore));
}

}  // namespace Game
