/*
 * Lists the bonuses of a medley set list in a popup, first by character and then by card. The
 * popup passes the set list to the list view, which copies a template row for each entry and lets
 * the row look up its name and picture. The templates are destroyed afterwards, so a list view can
 * be initialized only once.
 */
#include "game/cards/deck/specific_bonus_card_popup.h"

#include "game/masters/cards/card_master.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/character_cell.h"

namespace Game {

REGISTER(SpecificBonusRow, _character, _card, _name, _value);
REGISTER(SpecificBonusCardListView, _characterBonusTitle, _characterBonus, _cardBonusTitle, _cardBonus);
REGISTER(SpecificBonusCardPopup, _listView);

void SpecificBonusRow::SetCharacter(int characterId, int value) {
  const auto character = CharacterMaster::GetOrDefault(characterId);
  // The picture is optional, so one row class serves layouts with a character, a card or neither.
  // An unknown id leaves the name blank but still shows the value.
  if (_character) _character->RenderAsync(character).Forget();
  _name->SetText(character ? std::string(character->FullName) : std::string());
  _value->SetText(Format("+{0}%", value));
}

void SpecificBonusRow::SetCard(int cardId, int value) {
  // The player may not own this card, so a bare one is made that carries only the id. Its
  // parameters would mean nothing and are switched off.
  const auto card = New<Card>();
  card->Id = cardId;
  if (_card) _card->SetDataAsync(card, {.ShowParameter = false}).Forget();
  const auto master = CardMaster::GetOrDefault(cardId);
  _name->SetText(master ? std::string(master->CardName) : std::string());
  _value->SetText(Format("+{0}%", value));
}

void SpecificBonusCardListView::SetupTitle(const Ref<Text>& title, const std::string& text) {
  title->SetText(text);
  // The title's parent is switched as a whole, because a section without entries hides it in the
  // same way.
  title->GetGameObject()->Parent()->SetActive(true);
}

void SpecificBonusCardListView::Initialize(const Ref<EventMedleySetlistMaster>& setlist) {
  const auto characterBonus = setlist->CharacterMatchParameterBonus();
  // The characters share one bonus value, so a missing or zero bonus hides the whole section, even
  // if characters are listed.
  if (characterBonus && characterBonus->Value > 0 && setlist->SpecificBonusCharacterIds.Any()) {
    SetupTitle(_characterBonusTitle, GameText::Character);
    for (const int id : setlist->SpecificBonusCharacterIds) {
      const auto row = InstantiateBeside(_characterBonus);
      row->SetCharacter(id, characterBonus->Value);
      row->SetActive(true);
    }
  } else {
    _characterBonusTitle->GetGameObject()->Parent()->SetActive(false);
  }
  // The template goes in either case; otherwise it would remain beside the finished rows.
  _characterBonus->GetGameObject()->Destroy();

  if (setlist->CardMatchParameterBonusesPrimaryKey.IsEmpty() || setlist->BonusCardIds.IsEmpty()) {
    _cardBonusTitle->GetGameObject()->Parent()->SetActive(false);
  } else {
    SetupTitle(_cardBonusTitle, GameText::Members);
    for (int index = 0; index < setlist->BonusCardIds.Count(); ++index) {
      // Card bonuses are looked up by the card's position in BonusCardIds, so the index must not
      // be shifted or sorted. A card without a bonus entry is listed with +0%.
      const auto bonus = setlist->GetCardMatchParameterBonus(index);
      const auto row = InstantiateBeside(_cardBonus);
      row->SetCard(setlist->BonusCardIds[index], bonus ? bonus->Value : 0);
      row->SetActive(true);
    }
    _cardBonusTitle->GetGameObject()->Parent()->SetAsLastSibling();
  }
  _cardBonus->GetGameObject()->Destroy();
}

Task<> SpecificBonusCardPopup::ShowAsync(Ref<EventMedleySetlistMaster> setlist) {
  SetTitle(setlist->Name);
  // The rows and the close button are in place before the base class opens the popup.
  _listView->Initialize(setlist);
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
