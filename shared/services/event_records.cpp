/*
 * Gives the event services' record types their definitions in one translation unit, while the
 * headers only declare them with their field lists. Plain records and the types derived from
 * EventDataBase go through the same macro. The union at the end then ties the derived types to
 * their base by number, which lets a field typed as the base stand for a concrete event's state.
 */
#include "engine/serialization/record_definition.h"
#include "shared/services/event_bingo_service.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/event_medley_service.h"
#include "shared/services/event_poker_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/event_service.h"
#include "shared/services/event_slot_service.h"
#include "shared/services/growth_pieces.h"

namespace Shared {

// Its EventData field is typed as the base, so it depends on the union at the end for the concrete
// type.
DEFINE_RECORD(EventInfo);
DEFINE_RECORD(EventRankingInfo);
DEFINE_RECORD(BingoModel);
DEFINE_RECORD(BingoCardTypeData);
DEFINE_RECORD(BingoLottery);
DEFINE_RECORD(EventBingoData);
// Adds no fields to its base, but still needs an entry of its own because the union names its
// Describe.
DEFINE_RECORD(EventMedleyData);
DEFINE_RECORD(SetlistRankingData);
DEFINE_RECORD(EventTrump);
DEFINE_RECORD(EventPokerData);
DEFINE_RECORD(EventPokerFoldResponse);
DEFINE_RECORD(SlotBonusTime);
DEFINE_RECORD(EventSlotData);
DEFINE_RECORD(SlotResult);
DEFINE_RECORD(RaidBossInfo);
DEFINE_RECORD(RaidActiveBossesResponse);
DEFINE_RECORD(RaidBossHpBonusUser);
DEFINE_RECORD(RaidRankingData);
DEFINE_RECORD(RaidBossLocalPoint);
DEFINE_RECORD(EventRaidData);
DEFINE_RECORD(RaidAllStarSoloLiveStartRequest);
DEFINE_RECORD(RaidAllStarLiveResult);
DEFINE_RECORD(EventRaveData);
DEFINE_RECORD(RecoveryBoostResult);
DEFINE_RECORD(EventRaveRecordingLive);
DEFINE_RECORD(EventRaveMusicInfo);
DEFINE_RECORD(EventRaveShift);
DEFINE_RECORD(EventRavePlayTarget);
DEFINE_RECORD(EventRavePlayRequest);
DEFINE_RECORD(EventRavePlayTurn);
DEFINE_RECORD(EventRaveAudience);
DEFINE_RECORD(EventRavePlayResult);
DEFINE_RECORD(EventRaveRanking);
DEFINE_RECORD(GrowthMember);
DEFINE_RECORD(GrowthActionCard);
DEFINE_RECORD(GrowthBlockEffect);
DEFINE_RECORD(CardOverwriteParametersDiff);
DEFINE_RECORD(EventGrowthData);
DEFINE_RECORD(GrowthStartInfo);
DEFINE_RECORD(GrowthBlock);
DEFINE_RECORD(GrowthFieldEffect);
DEFINE_RECORD(GrowthTriggeredEffect);
DEFINE_RECORD(TreasureSelection);
DEFINE_RECORD(GrowthTreasureCandidate);
DEFINE_RECORD(GrowthMapStatus);
DEFINE_RECORD(GrowthMoveResult);
DEFINE_RECORD(GrowthResetActionCardResult);
DEFINE_RECORD(TreasureSelectResult);

}  // namespace Shared

namespace Shared {

// The number picks the type, not the order of the definitions above: slot is defined before raid
// there, yet raid is 4 and slot is 5. Both ends of an exchange must agree on these numbers, so a
// new event type needs an unused one.
DEFINE_UNION(EventDataBase, {1, EventBingoData::Describe}, {2, EventMedleyData::Describe},
             {3, EventPokerData::Describe}, {4, EventRaidData::Describe}, {5, EventSlotData::Describe},
             {6, EventGrowthData::Describe}, {7, EventRaveData::Describe});

}  // namespace Shared
