/*
 * Starts the birthday hall scene for debugging, with the character of a hall picked at random from
 * those whose term is valid now.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_debug_starter_base.h"
#include "game/masters/map/birthday_masters.h"
#include "game/town_map/birthday_hall/birthday_hall_presenter.h"

namespace Game {
namespace {

class BirthdayHallDebugStarter : public CharacterDebugStarterBase<BirthdayHallPresenter> {
  COMPONENT(BirthdayHallDebugStarter, CharacterDebugStarterBase<BirthdayHallPresenter>);

 protected:
  /// Someone whose hall is open now.
  Ref<CharacterMaster> GetShowCharacter() override {
    const auto open = MapBirthdayHallMaster::Where([](const auto& row) { return row->IsValidTerm(); });
    const auto hall = RandomOrDefault(open);
    // When no hall is open, the pick is null and so is the character.
    return hall ? hall->Character() : nullptr;
  }
};

}  // namespace

REGISTER(BirthdayHallDebugStarter);

}  // namespace Game
