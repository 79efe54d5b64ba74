/*
 * Builds the paths of live sounds and pack icons from zero-padded ids.
 */
#include "game/masters/live/live_se_master.h"

#include "engine/core/format.h"

namespace Game {

// `D8` pads to eight digits: id 12 gives `se/livese_00000012`.
std::string LiveSEMaster::GetAcbPath(int id) { return Format("se/livese_{0:D8}", id); }

std::string LiveSEPackMaster::GetTexturePath() const {
  return Format("ondemand/livese_icon/livese_icon_{0:D6}.jpg", Id);
}

}  // namespace Game
