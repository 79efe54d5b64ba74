#pragma once

#include <string>

#include "game/app/links/destination.h"

namespace Game {

/// The lives played together. Each destination's feature gives it its route; see destination.h.
namespace Routes {

/// The base of the multi-live difficulty selections, which no link names.
inline const Destination<> MultiDifficultySelect{"scene:MultiDifficultySelect"};
inline const Destination<> MultiRoomSelect{"scene:MultiRoomSelect"};
/// The room's key.
inline const Destination<std::string> PrivateRoom{"scene:PrivateMultiMatching"};

}  // namespace Routes
}  // namespace Game
