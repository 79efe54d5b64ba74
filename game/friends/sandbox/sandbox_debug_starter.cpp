/*
 * Opens the sandbox page on its own through the debug starter base, which it specialises without
 * adding behaviour.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/friends/sandbox/sandbox_presenter.h"

namespace Game {
namespace {

class SandboxDebugStarter : public ZVNDebugStarter<SandboxPresenter> {
  COMPONENT(SandboxDebugStarter, ZVNDebugStarter<SandboxPresenter>);
};

}  // namespace

REGISTER(SandboxDebugStarter);

}  // namespace Game
