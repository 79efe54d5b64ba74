/*
 * Registers a debug starter for the card upgrade scene, whose IsValid accepts a card only if its
 * level can still be raised.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/cards/growth/level_upgrade_presenters.h"
#include "game/cards/single_card_debug_starter_base.h"

namespace Game {
namespace {

class CardUpgradeDebugStarter : public SingleCardDebugStarterBase<CardUpgradePresenter> {
  COMPONENT(CardUpgradeDebugStarter, SingleCardDebugStarterBase<CardUpgradePresenter>);

 protected:
  bool IsValid(const Ref<Card>& card) const override { return card->CanLevelUp(); }
};

}  // namespace

REGISTER(CardUpgradeDebugStarter);

}  // namespace Game
