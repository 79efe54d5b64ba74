#pragma once

#include <string>
#include <utility>

#include "engine/core/map.h"
#include "game/app/links/destination.h"
#include "game/masters/fwd.h"

namespace Shared {
struct EventRank;
struct RaidBossInfo;
}  // namespace Shared

namespace Game {

class LiveStartInfo;

/// The events and their maps. Each destination's feature gives it its route; see destination.h.
namespace Routes {

/// The current event's top.
inline const Destination<> EventTop{"scene:EventTop"};
/// One event's top.
inline const Destination<Ref<EventMaster>> EventTopOf{"scene:EventTop/event"};
/// An event's rankings, opening on the page of that aggregation (0: the first).
inline const Destination<Ref<EventMaster>, int> EventRanking{"scene:EventRanking"};
/// An event's point and ranking rewards, with the player's ranks in it.
inline const Destination<Ref<EventMaster>, Map<std::pair<int, int>, Ref<EventRank>>> EventRewards{"scene:EventRewards"};
/// After the results of a rave's recording: the first recording moves the rave's tutorial on.
inline const Destination<> RaveRecordingMade{"rave:RecordingMade"};
/// A rave event's shift, challenger and split rankings, opening on the page of that aggregation (0: the first).
inline const Destination<Ref<EventMaster>, int> EventRaveRanking{"scene:EventRanking/rave"};
/// A rave event's audience rewards and its rankings' rewards by club, read afresh from the server.
inline const Destination<Ref<EventMaster>> EventRaveRewards{"scene:EventRewards/rave"};
/// A raid boss's damage ranking and the players who passed its HP lines.
inline const Destination<Ref<Shared::RaidBossInfo>> RaidBossRanking{"scene:EventRanking/raid"};
/// The rewards of a special raid boss's group, marked as far as the boss has been brought down.
inline const Destination<Ref<Shared::RaidBossInfo>> SpecialRaidBossRewards{"scene:EventRewards/special_raid"};
/// Asks before a room spends voltage during an event, unless the player turned the caution off for it; true to go on.
inline const Question<bool()> ConfirmVoltageUse{"popup:VoltageCautionPopup"};
/// After a slot event's bonus time has ended: offers, once for each end, to extend it while it still may be.
inline const Destination<Ref<EventMaster>> OfferSlotBonusExtension{"popup:SlotBonusExtend/offer"};
/// A medley event's set lists.
inline const Destination<Ref<EventMaster>> EventMedleySelect{"scene:EventMedleySelect"};
/// The difficulties of a set list's songs, on the way to its live.
inline const Destination<Array<int>, Ref<LiveStartInfo>> PlaySetlist{"scene:MedleyDifficultySelect/setlist"};
/// An event's box gacha, by its id, over the event's background.
inline const Destination<int, std::string> EventBoxGacha{"scene:BoxGacha/event"};
/// A rave event: its lounge on the event top while a club is open, else the club map.
inline const Destination<Ref<EventMaster>> RaveTop{"scene:EventTop/rave"};
/// A rave event's club map.
inline const Destination<Ref<EventMaster>> RaveMap{"scene:EventRaveMap"};
/// The rave deck select of the club open now.
inline const Destination<Ref<EventMaster>> RaveDeckSelect{"scene:EventRaveDeckSelect"};
inline const Destination<> GrowthMap{"scene:EventGrowthMap"};
inline const Destination<> QuestMap{"scene:QuestMap"};
/// The quest map that shows that map first, while it is open.
inline const Destination<Ref<QuestMapMaster>> QuestMapOf{"scene:QuestMap/of"};
/// The solo fight of the raid event that is open now.
inline const Destination<> RaidBossSelect{"scene:RaidBossSelect"};
/// A raid event's bosses, to fight alone (false) or in a room (true).
inline const Destination<Ref<EventMaster>, bool> RaidBosses{"scene:RaidBossSelect/event"};
inline const Destination<> RaidSpecialBossSelect{"scene:RaidSpecialBossSelect"};

}  // namespace Routes
}  // namespace Game
