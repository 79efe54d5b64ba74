/*
 * Adds the poker event kind to the registry during static initialization.
 */
#include "game/events/poker/poker_kind.h"

namespace Game {

namespace {

const bool registered = EventKind::Register(std::make_unique<PokerEventKind>());

}  // namespace

}  // namespace Game
