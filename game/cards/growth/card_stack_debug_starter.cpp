/*
 * Registers a debug starter for the card stacking scene, whose IsValid accepts a card only if it
 * can be stacked at that moment.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/cards/growth/card_stack_presenter.h"
#include "game/cards/single_card_debug_starter_base.h"

namespace Game {
namespace {

class CardStackDebugStarter : public SingleCardDebugStarterBase<CardStackPresenter> {
  COMPONENT(CardStackDebugStarter, SingleCardDebugStarterBase<CardStackPresenter>);

 protected:
  bool IsValid(const Ref<Card>& card) const override { return card->CanStack(); }
};

}  // namespace

REGISTER(CardStackDebugStarter);

}  // namespace Game
