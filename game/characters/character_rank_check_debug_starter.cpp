/*
 * Registers a debug starter for the rank check scene; it adds nothing of its own, as
 * CharacterDebugStarterBase supplies the behaviour for the given presenter.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_debug_starter_base.h"
#include "game/characters/character_rank_check_presenter.h"

namespace Game {
namespace {

class CharacterRankCheckDebugStarter : public CharacterDebugStarterBase<CharacterRankCheckPresenter> {
  COMPONENT(CharacterRankCheckDebugStarter, CharacterDebugStarterBase<CharacterRankCheckPresenter>);
};

}  // namespace

REGISTER(CharacterRankCheckDebugStarter);

}  // namespace Game
