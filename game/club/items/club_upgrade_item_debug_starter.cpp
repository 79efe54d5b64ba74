/*
 * Registers a scene component that launches the club item upgrade presenter through the shared
 * debug starter template, adding no behaviour itself.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/club/items/club_upgrade_item_presenter.h"

namespace Game {
namespace {

class ClubUpgradeItemDebugStarter : public ZVNDebugStarter<ClubUpgradeItemPresenter> {
  COMPONENT(ClubUpgradeItemDebugStarter, ZVNDebugStarter<ClubUpgradeItemPresenter>);
};

}  // namespace

REGISTER(ClubUpgradeItemDebugStarter);

}  // namespace Game
