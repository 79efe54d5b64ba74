/*
 * Draws one card as its list's context asks: icon, tappability, shine, score bonus and selection
 * mark.
 */
#include "game/cards/list/card_list_cell.h"

#include "game/masters/events/event_bonus_masters.h"

namespace Game {

REGISTER(CardListCell);

void CardListContext::Draw(const Ref<Card>& card, CardIcon& icon) const {
  icon.SetDataAsync(card, IconSettings).Forget();
  icon.SetInteractable(IsSelectable(card));
  // The event's bonus master takes precedence; the callback is asked only without one.
  if (EventSpecificBonusMaster) {
    icon.PlayShinyEffect(EventSpecificBonusMaster->GetMatchType(card->Master()));
  } else if (IsSpecialSpecificBonus) {
    icon.PlayShinyEffect(IsSpecialSpecificBonus(card));
  }
  if (DisplaySpecialScoreBonus) {
    const SpecialScoreBonus bonus = DisplaySpecialScoreBonus(card);
    icon.ShowEventSpecialScoreBonus(bonus.Type, bonus.Text);
  }
  // Compares ids, so another object for the same card is marked too. A card that can't be tapped
  // is never marked.
  icon.SetSelectedNotationActive(icon.Interactable() && SelectingCard && SelectingCard->Id == card->Id);
}

}  // namespace Game
