/*
 * Registers a component that ties the generic debug starter to the customise presenter, adding no
 * behaviour itself.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/club/customise/club_customize_presenter.h"

namespace Game {
namespace {

class ClubCustomizeDebugStarter : public ZVNDebugStarter<ClubCustomizePresenter> {
  COMPONENT(ClubCustomizeDebugStarter, ZVNDebugStarter<ClubCustomizePresenter>);
};

}  // namespace

REGISTER(ClubCustomizeDebugStarter);

}  // namespace Game
