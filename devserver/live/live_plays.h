#pragma once

#include "devserver/frame/account.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// A live that has been paid for and not finished.
struct StartedLive : RefCounted {
  std::int64_t PlayIdx = 0;
  Ref<LiveStartRequest> Request;
  DateTime StartedAt;
  RECORD(StartedLive, PlayIdx, Request, StartedAt);
};

/// An account plays one live at a time. One that is given up is never reported.
struct LivePlays : RefCounted {
  std::int64_t LastPlayIdx = 0;
  Ref<StartedLive> Current;
  RECORD(LivePlays, LastPlayIdx, Current);
};

/// Who played each room's play together, by its index: the rooms note it as a live begins, and the finish tells each
/// player how they stand with the others. Kept in memory, as the rooms are.
struct RoomPlays {
  Map<std::int64_t, Array<std::int64_t>> MembersByPlay;
};

/// Takes that much voltage, refusing more than there is, and returns its new state.
Ref<Stamina> SpendVoltage(const Account& account, int count);
/// Checks a request, takes what it costs and issues a play index.
/// How many times over the live was paid for: the voltage spent, or the event's item spent in lives' prices.
int PaidTimes(const LiveStartRequest& request);
Ref<LiveStartResponse> StartLive(const Account& account, const Ref<LiveStartRequest>& request);
/// Drops the open live, if any. As the player was promised on giving up, its voltage comes back and its items do not.
void AbandonLive(const Account& account);
/// Closes the live with that index and returns it. Refuses the call unless it is the one that is open.
Ref<StartedLive> EndLive(const Account& account, std::int64_t playIdx);

}  // namespace DevServer
