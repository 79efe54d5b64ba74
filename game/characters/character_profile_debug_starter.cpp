/*
 * Registers a debug starter for the character profile scene; it adds nothing of its own, as
 * CharacterDebugStarterBase supplies the behaviour for the given presenter.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_debug_starter_base.h"
#include "game/characters/character_profile_presenter.h"

namespace Game {
namespace {

class CharacterProfileDebugStarter : public CharacterDebugStarterBase<CharacterProfilePresenter> {
  COMPONENT(CharacterProfileDebugStarter, CharacterDebugStarterBase<CharacterProfilePresenter>);
};

}  // namespace

REGISTER(CharacterProfileDebugStarter);

}  // namespace Game
