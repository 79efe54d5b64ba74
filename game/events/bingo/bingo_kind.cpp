/*
 * Registers the bingo kind during static initialization and, from the hub, opens battle room
 * selection whichever button was pressed.
 */
#include "game/events/bingo/bingo_kind.h"

#include "game/app/links/routes/multi.h"

namespace Game {

namespace {

const bool registered = EventKind::Register(std::make_unique<BingoEventKind>());

}  // namespace

void BingoEventKind::PlayFromHub(const Ref<EventMaster>& event, int) const {
  Routes::BattleRoomSelect.OpenAsync(event).Forget();
}

}  // namespace Game
