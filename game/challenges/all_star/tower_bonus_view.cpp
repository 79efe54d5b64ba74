/*
 * Builds the bonus list by cloning row and title templates, one section for each kind of bonus.
 * The public overloads for a tower or a boss run SetCards first and then the BonusData overload,
 * which adds characters and attributes. That order matters: both steps clone the title template,
 * and the second destroys it at its end.
 */
#include "game/challenges/all_star/tower_bonus_view.h"

#include "engine/core/format.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_marks.h"
#include "pumice/adv/adv_folder_path.h"

namespace Game {

REGISTER(TowerCharacterBonus, _characterFaceIcon, _characterName, _bonusParam);
REGISTER(TowerCardBonus, _cardIcon, _bonusParam);
REGISTER(TowerAttributeBonus, _backgroundImage, _styleColors, _typeIcon, _styleText, _bonusParam);
REGISTER(TowerBonusView, _content, _bonusTitle, _characterBonus, _attributeBonus, _cardBonus);

namespace {

std::string BonusText(int value) { return Format("+{0}%", value); }

// A missing bonus counts as 0, which hides a character or attribute section but gives a card row
// "+0%".
int ValueOf(const Ref<ParameterBonusMaster>& bonus) { return bonus ? bonus->Value : 0; }

/// The row for the card at `position`: its own, or the last one when there are fewer rows than cards.
Ref<ParameterBonusMaster> ByPosition(const Array<Ref<ParameterBonusMaster>>& bonuses, int position) {
  // With two rows and five cards, positions 0 and 1 take their own row and 2 to 4 take row 1.
  // SetCards calls this only when there is a row, so the index does not fall below 0.
  return bonuses.ElementAtOrDefault(std::min(position, bonuses.Count() - 1));
}

}  // namespace

void TowerCharacterBonus::SetBonusData(int characterId, int bonusValue) {
  // The face loads in the background, while the name and percentage are set at once.
  BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(characterId), _characterFaceIcon).Forget();
  const auto character = CharacterMaster::GetOrDefault(characterId);
  _characterName->SetText(character ? std::string(character->FirstName) : "");
  _bonusParam->SetText(BonusText(bonusValue));
}

void TowerCardBonus::SetBonusData(int cardId, CardIconSettings settings, int bonusValue) {
  // The icon gets a bare card that carries only the id, since a bonus card need not be one the
  // player owns.
  const auto card = New<Card>();
  card->Id = cardId;
  _cardIcon->SetDataAsync(card, settings).Forget();
  _bonusParam->SetText(BonusText(bonusValue));
}

void TowerAttributeBonus::SetBonusData(int attributeId, int bonusValue) {
  const auto attribute = AttributeMaster::GetOrDefault(attributeId);
  _styleText->SetText(attribute ? std::string(attribute->Name) : "");
  // Attribute ids count from 1, so id 3 takes the colour at index 2. An id outside the list leaves
  // the colours as they were.
  if (_styleColors.HasIndex(attributeId - 1)) {
    const Color colour = _styleColors[attributeId - 1];
    _styleText->SetColor(colour.WithAlpha(1));
    _backgroundImage->SetRgb(colour);
  }
  _typeIcon->Show(attributeId);
  _bonusParam->SetText(BonusText(bonusValue));
}

void TowerBonusView::SetData(const Ref<TowerMaster>& tower) {
  SetCards(tower->CardMatchParameterBonuses(), tower->BonusCardIds);
  SetData(BonusData{tower->CharacterMatchParameterBonus(), tower->BonusCharacterIds,
                    tower->AttributeMatchParameterBonus(), tower->BonusAttributeIds, tower->BonusCardIds});
}

void TowerBonusView::SetData(const Ref<RaidBossMaster>& boss) {
  SetCards(boss->CardMatchParameterBonuses(), boss->BonusCardIds);
  // The null bonuses skip both sections, yet the call is still needed, because it removes their
  // templates and the title's.
  SetData(BonusData{nullptr, {}, nullptr, {}, boss->BonusCardIds});
}

void TowerBonusView::SetCards(const Array<Ref<ParameterBonusMaster>>& bonuses, const Array<int>& cardIds) {
  // Unlike the other sections, this one does not look at the values: it appears whenever there are
  // rows and ids, even if each percentage is 0.
  if (bonuses.Any() && cardIds.Any()) {
    CreateTitle(GameText::Members);
    CardIconSettings settings = CardIconSettings::Default;
    settings.ShowParameter = false;
    for (int k = 0; k < cardIds.Count(); ++k) {
      const auto row = Instantiate(_cardBonus, _cardBonus->GetGameObject()->Parent());
      row->SetActive(true);
      row->SetBonusData(cardIds[k], settings, ValueOf(ByPosition(bonuses, k)));
    }
    // The cards come after their title.
    _cardBonus->GetGameObject()->Parent()->SetAsLastSibling();
    _isEmpty = false;
  }
  // Outside the condition, so that the template does not stay behind when there are no bonus
  // cards.
  _cardBonus->GetGameObject()->Destroy();
}

void TowerBonusView::SetData(const BonusData& data) {
  // A section under its title, one row for each id, when its bonus adds anything; its template goes either way.
  const auto section = [this](const DefinedGameTextType& title, const Ref<ParameterBonusMaster>& bonus,
                              const Array<int>& ids, const auto& original) {
    if (ValueOf(bonus) > 0 && ids.Any()) {
      CreateTitle(title);
      for (const int id : ids) {
        const auto row = Instantiate(original, original->GetGameObject()->Parent());
        row->SetActive(true);
        row->SetBonusData(id, bonus->Value);
      }
      // The title was made after this container, so the container moves to the end to stand below
      // it.
      original->GetGameObject()->Parent()->SetAsLastSibling();
      _isEmpty = false;
    }
    original->GetGameObject()->Destroy();
  };
  // The calls' order is the order on screen, as each section places itself after those before it.
  section(GameText::Character, data.CharacterMatchParameterBonus, data.BonusCharacterIds, _characterBonus);
  section(GameText::Attribute, data.AttributeMatchParameterBonus, data.BonusAttributeIds, _attributeBonus);
  _bonusTitle->GetGameObject()->Destroy();
}

void TowerBonusView::CreateTitle(const DefinedGameTextType& text) {
  const auto title = Instantiate(_bonusTitle, _content);
  title->SetActive(true);
  title->SetText(text.ToString());
}

}  // namespace Game
