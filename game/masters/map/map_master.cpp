/*
 * Gathers a spot's five coordinate pairs into one list.
 */
#include "game/masters/map/map_master.h"

namespace Game {

Array<Vector2> MapSpotMaster::Positions() const {
  const Array<Vector2> positions = {Vector2(Position1X, Position1Y), Vector2(Position2X, Position2Y),
                                    Vector2(Position3X, Position3Y), Vector2(Position4X, Position4Y),
                                    Vector2(Position5X, Position5Y)};
  // Cuts at the first gap: if pair 3 is (0, 0), pairs 4 and 5 are dropped even when filled.
  return positions.TakeWhile([](Vector2 position) { return position != Vector2(); });
}

}  // namespace Game
