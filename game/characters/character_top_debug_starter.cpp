/*
 * Registers an empty component that ties the shared debug starter base to the character top; its
 * behaviour comes from that base.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_debug_starter_base.h"
#include "game/characters/character_top_presenter.h"

namespace Game {
namespace {

class CharacterTopDebugStarter : public CharacterDebugStarterBase<CharacterTopPresenter> {
  COMPONENT(CharacterTopDebugStarter, CharacterDebugStarterBase<CharacterTopPresenter>);
};

}  // namespace

REGISTER(CharacterTopDebugStarter);

}  // namespace Game
