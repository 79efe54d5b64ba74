/*
 * Builds an honor's picture path from its id, padded to six digits.
 */
#include "game/masters/profile/honor_master.h"

#include "engine/core/format.h"

namespace Game {

std::string HonorMaster::GetTexturePath(int id) { return Format("ondemand/honor/honor_{0:000000}.png", id); }

}  // namespace Game
