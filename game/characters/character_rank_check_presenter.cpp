/*
 * Breaks a character's dig rank down into what her cards and her missions bring. The list shows
 * every card of hers that the player owns, while the totals count only those that are rank
 * targets. The badge and the rank are filled on opening and again after the mission popup closes,
 * since a claim can change both.
 */
#include "game/characters/character_rank_check_presenter.h"

#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/list/card_list_model.h"
#include "game/characters/character_mission_popup.h"
#include "game/characters/character_views.h"
#include "game/characters/parameter_upgrade_presenter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/widgets/number_badge.h"
#include "shared/objects/card.h"
#include "shared/services/mission_service.h"
#include "shared/services/user_response.h"

namespace Game {

REGISTER(CharacterRankCheckListCell, _icon, _textCardLevel, _textSkillLevel, _textAffection, _objCardLevelMax,
         _objSkillLevelMax, _objBlackOutFrame);
REGISTER(CharacterRankCheckPresenter, _characterRank, _textTotalCardLv, _textTotalSkillLv, _textByMissionLv,
         _skillLevelCoefficient, _textAttention, _characterMissionButton, _upgradeButton, _characterMissionBadge,
         _backgroundView, _cellBase, _listView, _emptyView);

void CharacterRankCheckListCell::UpdateData(const Ref<Card>& card) {
  _icon->SetDataAsync(card, {.ShowParameter = false}).Forget();
  _textCardLevel->SetText(std::to_string(card->Level->Value));
  std::string skill = std::to_string(card->SkillLevel->Value);
  // The passive level is added only for a card whose passive skill has a type above 0: skill 5
  // with passive 3 reads "5+3", otherwise just "5".
  if (ToInt(card->Master()->PassiveSkill()->Type) > 0) skill += "+" + std::to_string(card->PassiveSkillLevel());
  _textSkillLevel->SetText(skill);
  _textAffection->SetText(std::to_string(card->Affection));
  // A card at its present level cap that can still break its limit is not marked as finished.
  _objCardLevelMax->SetActive(!card->CanLimitBreak() && !card->CanLevelUp());
  // Needs full stacks as well: a card whose skill can rise no further but which has 2 of 4 stacks
  // stays unmarked.
  _objSkillLevelMax->SetActive(!card->CanSkillLevelUp() && card->StackCount == card->Master()->MaxStackCount());
  _objBlackOutFrame->SetActive(!card->IsCharacterRankTarget());
}

void CharacterRankCheckPresenter::HideUpgradeButton() { _upgradeButton->SetActive(false); }

Task<> CharacterRankCheckPresenter::InitializeInternalAsync() {
  SetTitle(GameText::Character, GameText::CharacterRankCheck);
  _skillLevelCoefficient->SetText(GameText::DigRankSkillLevelCoefficient);
  // The count comes from the server, so the steps below wait for its answer.
  _characterMissionBadge->SetUp(co_await CharacterMissionPopup::WaitingRewardCountAsync(Character()->CharacterId()));
  _backgroundView->SetData(Character());
  // This number only fills the warning text; which cards count is decided by
  // IsCharacterRankTarget.
  _textAttention->SetText(GameText::CharacterRankAffectionBorderWarning.Format(100));

  const int characterId = Character()->CharacterId();
  const auto cards = CardExtension::OrderByLatestCharacterId(
      Player::Cards().All().Values().Where([&](const auto& card) { return card->CharacterId() == characterId; }),
      SortDirection::Descending);
  // With cards of level 80, 60 and 20, the last no target, the total reads 140 while the list
  // below still shows all three.
  const auto targets = cards.Where([](const auto& card) { return card->IsCharacterRankTarget(); });
  _textTotalCardLv->SetText(std::to_string(targets.Sum([](const auto& card) { return card->Level->Value; })));
  // Skill and passive level count alike: a card with 5 and 3 adds 8.
  _textTotalSkillLv->SetText(std::to_string(
      targets.Sum([](const auto& card) { return card->SkillLevel->Value + card->PassiveSkillLevel(); })));
  co_await RefreshRankAsync();

  _cellBase->SetActive(false);
  for (const auto& card : cards) {
    const auto cell = Instantiate(_cellBase, _listView);
    cell->SetActive(true);
    cell->UpdateData(card);
  }
  _emptyView->SetActive(cards.IsEmpty());

  // Hands over the same context, so a character chosen over there is also the one shown on coming
  // back.
  AddSE(_upgradeButton->OnClick()).Subscribe(this, [this] { return ParameterUpgradePresenter::LoadAsync(_context); });
  AddSE(_characterMissionButton->OnClick()).Subscribe(this, [this] { return ShowMissionsAsync(); });
}

Task<> CharacterRankCheckPresenter::RefreshRankAsync() {
  const auto& bonus = Player::Cards().BonusDigRanks();
  // Without an entry for her, the label keeps the text it has.
  if (const int* levels = bonus.Find(Character()->CharacterId())) _textByMissionLv->SetText(std::to_string(*levels));
  co_await _characterRank->RenderAsync(Character());
}

Task<> CharacterRankCheckPresenter::ShowMissionsAsync() {
  co_await CharacterMissionPopup::ShowUntilClosedAsync(Character()->CharacterId());
  // Asked again rather than counted down here, because the popup does not report what was claimed.
  _characterMissionBadge->SetUp(co_await CharacterMissionPopup::WaitingRewardCountAsync(Character()->CharacterId()));
  co_await RefreshRankAsync();
}

}  // namespace Game
