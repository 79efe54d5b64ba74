#pragma once

#include <string>

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"

namespace Game {

/// The lives played together. Each destination's feature gives it its route; see destination.h.
namespace Routes {

/// The base of the multi-live difficulty selections, which no link names.
inline const Destination<> MultiDifficultySelect{"scene:MultiDifficultySelect"};
/// The single-song rooms; the battle and medley rooms of an event.
inline const Destination<> MultiRoomSelect{"scene:MultiRoomSelect"};
inline const Destination<Ref<EventMaster>> BattleRoomSelect{"scene:MultiRoomSelect/battle"};
inline const Destination<Ref<EventMaster>> MedleyRoomSelect{"scene:MultiRoomSelect/medley"};
/// The room's key.
inline const Destination<std::string> PrivateRoom{"scene:PrivateMultiMatching"};
/// A public room of that kind for an event's live, such as a raid boss's, after what comes before it.
inline const Destination<int, Ref<EventMaster>> EventRoom{"multi:EventRoom"};
/// A private room of that kind to open for an event's live, and one to join by its key.
inline const Destination<int, Ref<EventMaster>> CreatePrivateRoom{"popup:CreatePrivateRoomPopup"};
inline const Destination<> JoinPrivateRoom{"popup:JoinPrivateRoomPopup"};

}  // namespace Routes
}  // namespace Game
