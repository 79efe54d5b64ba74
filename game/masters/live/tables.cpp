/*
 * Defines the tables for the live rows that this directory's headers declare. A row with
 * references to other tables lists their accessors after its name, so a reference added to such a
 * row belongs here too.
 */
#include "game/masters/live/live_cutin_master.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/live/option_preset_masters.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(LiveCutinMaster, &Row::Conditions);
DEFINE_MASTER(LiveResultEpisodeMaster, &Row::Characters);
DEFINE_MASTER(LiveSEPackPurchaseMaster);
DEFINE_MASTER(LiveSEPackMaster);
DEFINE_MASTER(LiveSEMaster, &Row::LiveSEPackMaster);
DEFINE_MASTER(OptionPresetMaster);
DEFINE_MASTER(AssistOptionPresetMaster);
DEFINE_MASTER(MultiRoomMaster);

}  // namespace Game
