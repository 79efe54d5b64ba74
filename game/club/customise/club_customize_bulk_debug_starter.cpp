/*
 * Registers a component that ties the generic debug starter to the bulk customise presenter,
 * adding no behaviour itself.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/club/customise/club_customize_bulk_presenter.h"

namespace Game {
namespace {

class ClubCustomizeBulkDebugStarter : public ZVNDebugStarter<ClubCustomizeBulkPresenter> {
  COMPONENT(ClubCustomizeBulkDebugStarter, ZVNDebugStarter<ClubCustomizeBulkPresenter>);
};

}  // namespace

REGISTER(ClubCustomizeBulkDebugStarter);

}  // namespace Game
