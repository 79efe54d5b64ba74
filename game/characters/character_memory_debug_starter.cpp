/*
 * Runs the memories scene alone through the shared character starter, keeping its default pick, a
 * random character whose latest unit is normal.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_debug_starter_base.h"
#include "game/characters/character_memory_presenter.h"

namespace Game {
namespace {

class CharacterMemoryDebugStarter : public CharacterDebugStarterBase<CharacterMemoryPresenter> {
  COMPONENT(CharacterMemoryDebugStarter, CharacterDebugStarterBase<CharacterMemoryPresenter>);
};

}  // namespace

REGISTER(CharacterMemoryDebugStarter);

}  // namespace Game
