/*
 * Shows which characters, attribute, parameter or cards an event favours, and opens the pop-ups
 * that explain them. DeckEventView chooses between the bonus and the text for no event.
 * DeckEventBonusView fills itself from a bonus row, from a medley's set list or from the open
 * event's own terms, and these paths meet in SetCharacters. ExplainAsync reads the event that
 * SetInfoButton stored, so that method has to run before the button can be tapped.
 */
#include "game/cards/deck/deck_event_view.h"

#include "game/app/event_kind.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/deck/specific_bonus_card_popup.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/character_cell.h"
#include "game/ui/tips/tips_pop_up.h"

namespace Game {

REGISTER(DeckEventBonusView, _allMatchObjects, _characterBase, _allCharactersMark, _attributeIcon, _attributeName,
         _parameterObject, _parameterIcons, _infoButton, _cardIconBase, _cautionText);
REGISTER(DeckEventView, _outOfEventText, _bonusView);
REGISTER(DeckEventCardBonusView, _infoButton);

namespace {

constexpr int MaxCardIcons = 6;

int PlayableCharacterCount() {
  // Rows are counted by character, not singly: two rows with a card that share character id 3 add
  // one, and rows without a card add none.
  return CharacterMaster::Where([](const Ref<CharacterMaster>& row) { return row->HasCard(); })
      .DistinctBy([](const Ref<CharacterMaster>& row) { return row->CharacterId(); })
      .Count();
}

}  // namespace

void DeckEventBonusView::Awake() {
  AddSE(_infoButton->OnClick()).Subscribe(this, [this] { return ExplainAsync(); });
}

void DeckEventBonusView::SetData(const Ref<EventSpecificBonusMaster>& bonus) {
  // A missing row and an event that shows its own deck bonus both take this way, which works from
  // the open event and ignores the row. With no such event the view stays as it was.
  if (!bonus || EventKind::Of(bonus->Event()).ShowsOwnDeckBonus()) {
    const auto event = EventMaster::GetWithinAggregationOrDefault();
    if (!event) return;
    SetInfoButton(event);
    if (const auto own = EventKind::Of(event).OwnDeckBonus(event)) SetOwnBonusCards(*own);
    return;
  }

  SetCharacters(bonus->CharacterIds);
  SetActiveFromParent(_attributeIcon, bonus->AttributeId > 0);
  if (bonus->AttributeId > 0) {
    _attributeIcon->Show(bonus->AttributeId);
    _attributeName->SetText(AttributeMaster::Get(bonus->AttributeId)->Name);
  }
  _parameterObject->SetActive(bonus->EventPointParameterBonusRate != 0 || bonus->EventPointParameterBaseValue != 0);
  // The bonus id is a position among the icons: id 1 shows the second and hides the others, and an
  // id beyond the last hides them all.
  for (int index = 0; const auto& icon : _parameterIcons) icon->SetActive(index++ == bonus->EventPointParameterBonusId);
  SetInfoButton(bonus->Event());

  const bool rewardsAllMatch = bonus->AllMatchParameterBonus()->Value > 0 || bonus->AllMatchPointBonusValue > 0;
  for (const auto& object : _allMatchObjects) object->SetActive(rewardsAllMatch);
}

void DeckEventBonusView::SetData(const Ref<EventMedleySetlistMaster>& setlist) {
  SetCharacters(setlist->SpecificBonusCharacterIds);
}

void DeckEventBonusView::SetCharacters(const Array<int>& characterIds) {
  // The list is emptied as its cells are destroyed, so a further call replaces the characters
  // instead of adding to them.
  for (const auto& cell : std::exchange(_characters, {})) cell->DestroyObject();
  if (_allCharactersMark) {
    // Compares counts only, which takes the ids to be distinct and playable: with 25 playable
    // characters, 25 ids show the single mark in place of 25 cells. An empty list never counts as
    // everyone.
    const bool isEveryone = characterIds.Any() && characterIds.Count() == PlayableCharacterCount();
    _allCharactersMark->SetActive(isEveryone);
    if (isEveryone) return;
  }
  for (const int id : characterIds) {
    _characters.Add(InstantiateBeside(_characterBase))->RenderAsync(CharacterMaster::Get(id)).Forget();
  }
}

void DeckEventBonusView::SetInfoButton(const Ref<EventMaster>& event) {
  _event = event;
  _infoButton->SetActive(EventKind::Of(event).ExplainsDeckBonus());
}

void DeckEventBonusView::SetOwnBonusCards(const EventDeckBonusCards& own) {
  SetCharacters(own.CharacterIds);

  // Icons are shown for all the cards or for none: 6 cards give 6 icons, while 7 give just the
  // caution text.
  const bool isTooMany = own.CardIds.Count() > MaxCardIcons;
  _cautionText->SetActive(isTooMany);
  if (isTooMany) return;
  for (const int cardId : own.CardIds) {
    // A bare card that carries only its id, not one the player owns, so the icon is told to show
    // no parameter and no detail on hold.
    const auto card = New<Card>();
    card->Id = cardId;
    const auto icon = InstantiateBeside(_cardIconBase);
    icon->SetActive(true);
    icon->SetDataAsync(card, {.ShowParameter = false, .ShowDetailOnHold = false}).Forget();
  }
}

Task<> DeckEventBonusView::ExplainAsync() {
  // Of the event's tips pages, only the last is kept for this pop-up.
  return TipsPopUp::ShowAsync(GameText::EventSpecificEffect, _event->GetTipsPath(), false,
                              [](Array<std::string>& paths) { paths = paths.TakeLast(1); });
}

void DeckEventView::SetData(const Ref<EventSpecificBonusMaster>& bonus) {
  const bool hasEvent = bonus || EventMaster::GetWithinAggregationOrDefault();
  _outOfEventText->SetActive(!hasEvent);
  _bonusView->SetActive(hasEvent);
  if (hasEvent) _bonusView->SetData(bonus);
}

void DeckEventView::SetData(const Ref<EventMedleySetlistMaster>& setlist) { _bonusView->SetData(setlist); }

void DeckEventCardBonusView::SetData(const Ref<EventMedleySetlistMaster>& setlist) {
  _click =
      AddSE(_infoButton->OnClick()).Subscribe([setlist] { return ShowPopupAsync<SpecificBonusCardPopup>(setlist); });
}

}  // namespace Game
