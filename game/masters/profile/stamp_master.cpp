/*
 * Builds a stamp's picture path from its id, padded to five digits.
 */
#include "game/masters/profile/stamp_master.h"

#include "engine/core/format.h"

namespace Game {

std::string StampMaster::GetTexturePath(int id) { return Format("ondemand/stamp/stamp_{0:00000}.png", id); }

}  // namespace Game
