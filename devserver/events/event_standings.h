#pragma once

#include <functional>

#include "devserver/frame/account.h"
#include "game/masters/fwd.h"
#include "shared/enums/event_enums.h"
#include "shared/objects/event_data.h"
#include "shared/services/event_service.h"
#include "shared/services/live_result.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// Adds what a finished live earns to the current event's tallies, pays the point rewards that it reaches, and tells
/// the result. A live earns only while the event is open for play; `startedAt` is when it began, in whose bonus time,
/// if any, it counts.
void EarnEventPoints(const Account& account, const LiveStartRequest& start, DateTime startedAt, int score, int spent,
                     LiveResult& result);

/// The state that an event type keeps of its own for each player. A live that earned points for the event moves it
/// on first (`earned` before the boost, `boosted` with it: the live's event points); then every answer that carries
/// the player's event data has it filled in, with `afterLive` for a live's result.
struct EventTypeState {
  std::function<void(const Account& account, const EventMaster& event, int earned, int boosted, DateTime startedAt)>
      AfterLive;
  /// The same with the live itself, for a type whose lives count against what they were played for.
  std::function<void(const Account& account, const EventMaster& event, const LiveStartRequest& start, int score)>
      AfterPlay;
  std::function<void(const Account& account, const EventMaster& event, EventDataBase& data, bool afterLive)> Fill;
};
bool RegisterEventTypeState(EventType type, EventTypeState state);

/// The player's event data as every event answer carries it.
Ref<EventDataBase> EventDataOf(const Account& account, const EventMaster& event);

/// Adds to the player's points in one of an event's tallies (the whole term's), as coins a hand won do.
void AddEventPoints(const Account& account, int aggregationId, int points);
/// Adds to one tally (the whole term's when `number` is 0) and pays the point rewards of the whole term that it
/// reaches.
void AddEventPoints(const Account& account, int aggregationId, int number, int points);
/// The player's points in the event's main tally, which unlock its set lists; 0 when it has none.
int MainEventPoints(const Account& account, const EventMaster& event);
/// The player's rows in every tally of the event in which they have points.
Map<std::pair<int, int>, Ref<EventRank>> EventRanksOf(const Account& account, const EventMaster& event);
/// By aggregation: the points up to which point rewards had been listed to the player, before this call; the rewards
/// up to the current points count as listed from now on, by whichever screen shows them first.
Map<int, int> AnnounceRewards(const Account& account, const EventMaster& event);
/// One tally's ranking among the generated players.
Ref<EventRankingInfo> RankingInfoOf(const Account& account, int aggregationId, int number);
/// The same name and face every time a generated player appears.
Ref<UserProfile> GeneratedProfile(int person);

}  // namespace DevServer
