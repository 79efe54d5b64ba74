/*
 * Registers a component that binds the shared debug starter to the song picker module and adds no
 * behaviour itself.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/music_select/music_select_module.h"

namespace Game {
namespace {

class MusicSelectDebugStarter : public ZVNDebugStarter<MusicSelectModule> {
  COMPONENT(MusicSelectDebugStarter, ZVNDebugStarter<MusicSelectModule>);
};

}  // namespace

REGISTER(MusicSelectDebugStarter);

}  // namespace Game
