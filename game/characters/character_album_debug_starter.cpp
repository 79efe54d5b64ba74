/*
 * Gives CharacterDebugStarterBase the album presenter as its scene and registers the result; the
 * class adds no behaviour, so changes belong in the base.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_album_presenter.h"
#include "game/characters/character_debug_starter_base.h"

namespace Game {
namespace {

class CharacterAlbumDebugStarter : public CharacterDebugStarterBase<CharacterAlbumPresenter> {
  COMPONENT(CharacterAlbumDebugStarter, CharacterDebugStarterBase<CharacterAlbumPresenter>);
};

}  // namespace

REGISTER(CharacterAlbumDebugStarter);

}  // namespace Game
