/*
 * Builds the milestones of a character's dig rank and shows them highest first. CreateModels
 * limits them to the rank she can reach and merges parameter levels and rewards into one model per
 * rank. ShowAsync hands the rows to the view and scrolls to the one that FocusIndex picks, which
 * relies on their descending order.
 */
#include "game/characters/character_rank_detail_popup.h"

#include "game/app/player_cards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/reward_icon.h"
#include "shared/consts/consts.h"

namespace Game {

REGISTER(CharacterRankDetailCell, _rankText, _detailText, _rewardIcons, _rewardIconHonors);
REGISTER(CharacterRankDetailView);
REGISTER(CharacterRankDetailPopUp, _view);

namespace {

/// The rank that she reaches with every card of hers in term at its best, and every mission done.
int HighestReachableRank(int latestId) {
  // The highest level in the skill table stands for a fully trained skill, whatever the order of
  // its rows.
  int topSkillLevel = 0;
  for (const auto& row : SkillExpMaster::GetList()) topSkillLevel = std::max(topSkillLevel, row->Level);
  int rank = 0;
  for (const auto& card : CardMaster::Where(
           [&](const auto& row) { return row->IsValidTerm() && row->Character()->CharacterId() == latestId; })) {
    const int stacks = card->MaxStackCount();
    // The last argument is one more than the maximum of stacks, but 0 for a card that cannot
    // stack: 4 gives 5, and 0 stays 0.
    rank += CharacterRankConsts::CalculateCharacterRank(CharacterRankConsts::AffectionBorder,
                                                        card->Rarity()->MaxLevels.Last(), topSkillLevel,
                                                        stacks == 0 ? 0 : stacks + 1);
  }
  // Mission points add to the rank one for one: cards worth 200 and missions of 5 and 10 make 215.
  for (const auto& mission :
       CharacterMissionMaster::Where([&](const auto& row) { return row->CharacterId == latestId; }))
    rank += mission->RewardPoint;
  return rank;
}

}  // namespace

std::string CharacterRankDetailModel::EffectText() const {
  return _parameterMaster ? GameText::CharacterRankEffect.Format(_parameterMaster->EffectValue) : std::string("-");
}

void CharacterRankDetailCell::UpdateData(const Ref<CharacterRankDetailModel>& row) {
  const CharacterRankDetailModel& model = *row;
  _rankText->SetText(std::to_string(model.Rank));
  _detailText->SetText(model.EffectText());
  // Both sets of slots are hidden first, so a cell that is given another milestone keeps no icon
  // of the former one.
  for (const auto& icon : _rewardIcons) icon->SetActive(false);
  for (const auto& icon : _rewardIconHonors) icon->SetActive(false);
  for (int index = 0; index < model.Rewards.Count(); ++index) {
    const Ref<Reward>& reward = model.Rewards[index];
    // Both sets share one index. With an item first and an honour second, the item takes normal
    // slot 0 and the honour takes honour slot 1, leaving normal slot 1 hidden. A reward beyond the
    // last slot is skipped.
    const auto& slots = reward->Category == RewardCategory::Honor ? _rewardIconHonors : _rewardIcons;
    if (!slots.HasIndex(index)) continue;
    slots[index]->SetActive(true);
    slots[index]->SetIconAsync(reward).Forget();
  }
  // A milestone equal to her rank already counts as reached.
  const bool isReached = Player::Cards().GetCharacterRank(model.CharacterId) >= model.Rank;
  _rankText->SetColor(isReached ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White);
}

Array<Ref<CharacterRankDetailModel>> CharacterRankDetailPopUp::CreateModels(const Array<int>& idHistories) {
  // The history must hold at least one id, as the first is read unchecked.
  const int latestId = idHistories[0];
  const int highest = HighestReachableRank(latestId);
  Map<int, Ref<CharacterRankDetailModel>> models;
  // Makes a rank's model when first asked and returns the same one afterwards, so a parameter
  // level and the rewards of one rank share a row. If 30 is the highest, rank 30 is kept and 31
  // gives null, which the loops below skip.
  const auto modelOf = [&](int rank) -> Ref<CharacterRankDetailModel> {
    if (rank < 1 || rank > highest) return nullptr;
    if (auto* found = models.Find(rank)) return *found;
    return models.Add(rank, New<CharacterRankDetailModel>(rank, latestId));
  };
  for (const auto& row : ParameterLevelMaster::GetList()) {
    if (const auto model = modelOf(row->NeedsCharacterRank)) model->SetData(row);
  }
  // Rewards are looked up with the whole history, while the highest rank is worked out from the
  // current id alone.
  for (const auto& [rank, reward] : CharacterRankRewardMaster::GetList(idHistories)) {
    if (const auto model = modelOf(rank)) model->SetData(reward);
  }
  return models.Values().OrderByDescending([](const auto& model) { return model->Rank; });
}

int CharacterRankDetailPopUp::FocusIndex(const Array<Ref<CharacterRankDetailModel>>& rows, int rank) {
  // For rows 30, 20, 10 and rank 15, the last row not below it is 20, at index 1. At rank 35
  // nothing matches, and the -1 becomes 0, the top row.
  return std::max(rows.FindLastIndex([rank](const auto& model) { return model->Rank >= rank; }), 0);
}

Task<> CharacterRankDetailPopUp::ShowAsync(Array<int> idHistories) {
  SetTitle(GameText::CharacterRankDetail);
  const auto rows = CreateModels(idHistories);
  const int rank = Player::Cards().GetCharacterRank(idHistories[0]);
  _view->SetList(rows);
  // With no rows FocusIndex would still give 0, which names no row, so the selection is left
  // alone.
  if (!rows.IsEmpty()) _view->UpdateSelection(FocusIndex(rows, rank), {.Mode = ScrollSnapMode::TopLeft});
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
