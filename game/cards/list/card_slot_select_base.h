#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardIconAndParametersView;
struct CardListContext;
class CardListView;
struct EventSpecificBonusMaster;

/// Picks the card of one slot of a deck of its own kind: the card there now beside the one picked, over the list of
/// cards that may go there. Deciding without a pick empties the slot, and deciding on the slot's own card changes
/// nothing. A derived screen says which cards are listed and keeps the choice.
class CardSlotSelectBase : public StandardSceneBase {
  COMPONENT(CardSlotSelectBase, StandardSceneBase);

 protected:
  /// `context` says which of `cards` can be picked; `bonus` marks those that the event favours.
  Task<> InitializeSlotAsync(Ref<Card> before, const Array<Ref<Card>>& cards, Ref<CardListContext> context,
                             Ref<EventSpecificBonusMaster> bonus = nullptr);
  /// Keeps `picked`, none for an empty slot, in the slot; called only when it differs from the card that was there.
  virtual Task<> KeepAsync(Ref<Card> picked) = 0;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  void Pick(const Ref<Card>& card);
  Task<> DecideAsync();

  Ref<CardIconAndParametersView> _beforeCardView;
  Ref<CardIconAndParametersView> _afterCardView;
  Ref<CardListView> _listView;
  Ref<Button> _decideButton;

  Ref<Card> _beforeCard;
  Ref<Card> _afterCard;
};

}  // namespace Game
