/*
 * Builds an assist preset's picture path; id 7 ends in `assist_option_preset_007.png`.
 */
#include "game/masters/live/option_preset_masters.h"

#include "engine/core/format.h"

namespace Game {

std::string AssistOptionPresetMaster::GetTexturePath() const {
  return Format("ondemand/assist_option_preset/assist_option_preset_{0:000}.png", Id);
}

}  // namespace Game
