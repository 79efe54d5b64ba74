/*
 * Defines the master tables for music, mixes, charts and ratings, one DEFINE_MASTER for each row
 * type. The extra arguments are members of Row that refer to rows of other tables, such as a
 * chart's music and designer. A row type given without them has no references registered here.
 */
#include "game/masters/characters/unit_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/music/rating_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(MusicMaster, &Row::Unit<>, &Row::PurchaseBonuses<>);
DEFINE_MASTER(MusicRecommendMaster);
DEFINE_MASTER(TutorialMusicMaster);
DEFINE_MASTER(MusicMixMaster, &Row::Music<>);
DEFINE_MASTER(HiddenMusicMixMaster);
DEFINE_MASTER(HiddenMusicMixDetailMaster, &Row::Mix);
DEFINE_MASTER(HiddenMusicMixNoteCountMaster);
DEFINE_MASTER(ChartDesignerMaster);
DEFINE_MASTER(ChartMaster, &Row::Music<>, &Row::Designer);
DEFINE_MASTER(ChartNoteCountMaster);
DEFINE_MASTER(ChartAchieveMaster, &Row::RewardStock);
DEFINE_MASTER(ChartLessonMaster);
DEFINE_MASTER(RatingMaster);
DEFINE_MASTER(RatingMusicMaster, &Row::Rating, &Row::Music<>);
DEFINE_MASTER(RatingRankMaster);
DEFINE_MASTER(RatingRewardMaster, &Row::Rating, &Row::Rank, &Row::Reward);

}  // namespace Game
