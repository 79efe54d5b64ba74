/*
 * Defines the record through which the story settings are serialized.
 */
#include "game/app/save_data/adv_user_config_save_data.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD(ADVUserConfigSaveData);

}  // namespace Game
