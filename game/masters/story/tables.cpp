/*
 * Defines the story tables, one DEFINE_MASTER per row type. The member pointers after the type
 * name its references to other tables; a row without references, such as ComicMaster, passes the
 * type alone.
 */
#include "game/masters/story/adv_live_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/comic_master.h"
#include "game/masters/story/episode_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(EpisodeMaster, &Row::Conditions, &Row::Rewards);
DEFINE_MASTER(UnitEpisodeMaster, &Row::Unit);
DEFINE_MASTER(CharacterEpisodeMaster);
DEFINE_MASTER(EventEpisodeMaster, &Row::Event);
DEFINE_MASTER(ADVLiveMaster, &Row::Option);
DEFINE_MASTER(ADVLiveDeckMaster, &Row::Card);
DEFINE_MASTER(ADVLiveClubDeckMaster, &Row::Spot, &Row::Item);
DEFINE_MASTER(ComicMaster);

}  // namespace Game
