/*
 * Expands DEFINE_MASTER for the event tables, passing each row type and, where there are any to
 * list, pointers to some of its members. The slot rows show the pattern: a member declared through
 * MASTER_REFERENCE is passed by its reference name, such as Event, and not by its key,
 * EventPrimaryKey. Forming a member pointer needs the complete type, so the header that defines
 * the row must be included above; the declaration in fwd.h is not enough.
 */
#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/growth_board_masters.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/events/poker_masters.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/events/rave_reward_masters.h"
#include "game/masters/events/slot_masters.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(EventMaster);
DEFINE_MASTER(EventGroupMaster);
// Row is not declared here. It stands for the type in the first argument, so the same &Row::Event
// names a different member in each expansion.
DEFINE_MASTER(EventBreakTimeMaster, &Row::Event);
DEFINE_MASTER(EventOverwriteMaster, &Row::Event);
DEFINE_MASTER(EventAggregationBaseMaster, &Row::Event);
DEFINE_MASTER(EventAggregationTermMaster);
DEFINE_MASTER(EventPointRewardMaster, &Row::Aggregation);
DEFINE_MASTER(EventPointRewardTemplateMaster);
DEFINE_MASTER(EventRankingRewardMaster, &Row::Aggregation);
DEFINE_MASTER(EventRankingRewardTemplateMaster);
DEFINE_MASTER(EventSpecificBonusMaster, &Row::Event, &Row::CharacterMatchParameterBonus,
              &Row::AttributeMatchParameterBonus, &Row::AllMatchParameterBonus);
DEFINE_MASTER(EventMedleySetlistMaster, &Row::Aggregation, &Row::CharacterMatchParameterBonus,
              &Row::CardMatchParameterBonuses);
DEFINE_MASTER(BingoCardMaster);
DEFINE_MASTER(BingoRewardMaster);
DEFINE_MASTER(TrumpMaster);
DEFINE_MASTER(PokerCoinMultiplierMaster);
DEFINE_MASTER(PokerCharacterHandMaster);
DEFINE_MASTER(SlotSpecificBonusMaster, &Row::Event);
// Lists both references of the row: the event, which is half of its key, and the stock that pays
// for an extension.
DEFINE_MASTER(SlotBonusTimeMaster, &Row::Event, &Row::Stock);
// Stock is the one declared reference of this row. CardId and StampId are plain ints, so they have
// no reference member to point to.
DEFINE_MASTER(SlotRewardMaster, &Row::Stock);
// EffectId ties these rows to SlotRewardMaster by equal values only, not as a declared reference,
// so there is no member to pass.
DEFINE_MASTER(SlotEffectMaster);
DEFINE_MASTER(RaidBossMaster, &Row::Aggregation, &Row::CharacterMatchParameterBonus, &Row::CardMatchParameterBonuses);
DEFINE_MASTER(RaidSpecialBossMaster);
DEFINE_MASTER(RaidClubDeckMaster, &Row::Spot, &Row::Item);
DEFINE_MASTER(EventRaidResourceOverwriteMaster);
DEFINE_MASTER(RaidBossHpBonusMaster);
DEFINE_MASTER(RaidBossHpBonusDetailMaster);
DEFINE_MASTER(RaidBossLocalPointGroupMaster);
DEFINE_MASTER(RaidBossLocalPointBonusMaster, &Row::Group);
DEFINE_MASTER(RaidBossLocalPointBonusDetailMaster, &Row::Bonus);
DEFINE_MASTER(EventRaveClubMaster);
DEFINE_MASTER(EventRaveClubTierMaster);
DEFINE_MASTER(EventRaveShiftMaster);
DEFINE_MASTER(EventRaveSeasonMaster, &Row::Event);
DEFINE_MASTER(EventRaveMemberTrendGroupMaster);
DEFINE_MASTER(EventRaveMemberTrendMaster);
DEFINE_MASTER(EventRaveMusicTrendGroupMaster);
DEFINE_MASTER(EventRaveNPCMaster);
DEFINE_MASTER(EventRaveNPCDeckMaster, &Row::Card);
DEFINE_MASTER(EventRaveRecordingBonusMaster);
DEFINE_MASTER(EventRaveRecordingBonusCardMaster, &Row::Card);
DEFINE_MASTER(EventRaveRewardMaster, &Row::Aggregation);
DEFINE_MASTER(EventRaveClubRankingRewardMaster, &Row::Aggregation);
DEFINE_MASTER(EventRaveShiftRankingRewardMaster, &Row::Aggregation);
DEFINE_MASTER(EventRaveSplitRankingRewardMaster, &Row::Aggregation);
DEFINE_MASTER(GrowthBattleEnemyMaster, &Row::Aggregation);
DEFINE_MASTER(GrowthBattleEnemyRewardMaster, &Row::Enemy);
DEFINE_MASTER(GrowthMapLayoutConfigMaster);
DEFINE_MASTER(GrowthEpisodeMaster, &Row::Character);
DEFINE_MASTER(GrowthBlockEffectDetailMaster);
DEFINE_MASTER(GrowthBlockEffectSetMaster, &Row::EffectDetails);
DEFINE_MASTER(GrowthCharacterBlockMaster, &Row::CharacterId);
// Member pointers need the exact names, so renaming CardIds in the struct means changing it here
// too.
DEFINE_MASTER(GrowthSpecificBonusMaster, &Row::Event, &Row::CardIds);
DEFINE_MASTER(GrowthUnlockMaster, &Row::LockMember, &Row::Events);
DEFINE_MASTER(GrowthActionCardValueMaster);
DEFINE_MASTER(GrowthActionCardLevelValueMaster);
DEFINE_MASTER(GrowthActionCardParameterCountMaster, &Row::Rarity);

}  // namespace Game
