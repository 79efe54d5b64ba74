/*
 * Gives CharacterDebugStarterBase the cloth select presenter as its scene and registers the
 * result; the class adds no behaviour, so changes belong in the base.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_cloth_select_presenter.h"
#include "game/characters/character_debug_starter_base.h"

namespace Game {
namespace {

class CharacterClothSelectDebugStarter : public CharacterDebugStarterBase<CharacterClothSelectPresenter> {
  COMPONENT(CharacterClothSelectDebugStarter, CharacterDebugStarterBase<CharacterClothSelectPresenter>);
};

}  // namespace

REGISTER(CharacterClothSelectDebugStarter);

}  // namespace Game
