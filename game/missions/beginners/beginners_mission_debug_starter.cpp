/*
 * Registers a ZVNDebugStarter component for BeginnersMissionPresenter; the anonymous namespace
 * keeps the class local to this source file.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/missions/beginners/beginners_mission_presenter.h"

namespace Game {
namespace {

class BeginnersMissionDebugStarter : public ZVNDebugStarter<BeginnersMissionPresenter> {
  COMPONENT(BeginnersMissionDebugStarter, ZVNDebugStarter<BeginnersMissionPresenter>);
};

}  // namespace

REGISTER(BeginnersMissionDebugStarter);

}  // namespace Game
