/*
 * Runs the choice of a card for a slot: a tap in the list goes to Pick, which updates the
 * comparison, and the button goes to DecideAsync, which hands a changed choice to the derived
 * screen and goes back.
 */
#include "game/cards/list/card_slot_select_base.h"

#include "game/app/sound/sound_player.h"
#include "game/cards/list/card_icon_and_parameters_view.h"
#include "game/cards/list/card_list_view.h"
#include "game/masters/events/event_bonus_masters.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(CardSlotSelectBase, _beforeCardView, _afterCardView, _listView, _decideButton);

Task<> CardSlotSelectBase::InitializeSlotAsync(Ref<Card> before, const Array<Ref<Card>>& cards,
                                               Ref<CardListContext> context, Ref<EventSpecificBonusMaster> bonus) {
  _beforeCard = before;
  _listView->Initialize(cards, context, bonus);
  // Starts with no card picked. _beforeCard must already be set, because Pick compares with it.
  Pick(nullptr);
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) { Pick(card); });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });
  return _beforeCardView->SetDataAsync(_beforeCard);
}

void CardSlotSelectBase::Pick(const Ref<Card>& card) {
  _afterCard = card;
  _afterCardView->SetDataAsync(card, _beforeCard).Forget();
}

Task<> CardSlotSelectBase::DecideAsync() {
  // Awaited before going back, so the choice is kept by the time the screen is left.
  if (_afterCard != _beforeCard) co_await KeepAsync(_afterCard);
  co_await SceneManager::BackAsync();
}

}  // namespace Game
