/*
 * Expands DEFINE_MASTER for the text override master in one source file.
 */
#include "game/masters/text/override_defined_game_text_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(OverrideDefinedGameTextMaster);

}  // namespace Game
