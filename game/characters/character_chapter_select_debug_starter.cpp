/*
 * Gives CharacterDebugStarterBase the chapter select presenter as its scene and registers the
 * result; the class adds no behaviour, so changes belong in the base.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_chapter_select_presenter.h"
#include "game/characters/character_debug_starter_base.h"

namespace Game {
namespace {

class CharacterChapterSelectDebugStarter : public CharacterDebugStarterBase<CharacterChapterSelectPresenter> {
  COMPONENT(CharacterChapterSelectDebugStarter, CharacterDebugStarterBase<CharacterChapterSelectPresenter>);
};

}  // namespace

REGISTER(CharacterChapterSelectDebugStarter);

}  // namespace Game
