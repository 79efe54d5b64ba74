/*
 * Puts a starter around DiamondShopPresenter and registers it, which leaves all of the shop's
 * behaviour to the presenter.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/shop/premium/diamond_shop_presenter.h"

namespace Game {
namespace {

class DiamondShopDebugStarter : public ZVNDebugStarter<DiamondShopPresenter> {
  COMPONENT(DiamondShopDebugStarter, ZVNDebugStarter<DiamondShopPresenter>);
};

}  // namespace

REGISTER(DiamondShopDebugStarter);

}  // namespace Game
