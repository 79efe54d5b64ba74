#pragma once

#include "devserver/frame/account.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// A live that has been started and not finished. What its start took stays taken; `VoltageOwed` is what its counted
/// finish takes, and a live that never finishes never pays it (docs/live_costs.md); one kept from when a start took its
/// voltage owes none.
struct StartedLive : RefCounted {
  std::int64_t PlayIdx = 0;
  Ref<LiveStartRequest> Request;
  DateTime StartedAt;
  int VoltageOwed = 0;
  RECORD(StartedLive, PlayIdx, Request, StartedAt, VoltageOwed);
};

/// An account plays one live at a time. One that is given up is never reported; it stays open, a sign-in
/// notwithstanding, until it is finished or the next start closes it.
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
/// Refuses the call unless that much voltage is there, and returns its state as it stands.
Ref<Stamina> RequireVoltage(const Account& account, int count);
/// How many times over the live was paid for: the voltage spent, or the event's item spent in lives' prices.
int PaidTimes(const LiveStartRequest& request);
/// Checks a request, closes the live before it, takes what the start costs and issues a play index. The event's items
/// and a growth battle's voltage are taken here; any other live's voltage only needs to be there, as its retire
/// notice keeps it, and is owed to the finish.
Ref<LiveStartResponse> StartLive(const Account& account, const Ref<LiveStartRequest>& request);
/// Closes the live with that index, takes the voltage that it owes and returns it. Refuses the call unless it is the
/// one that is open, and while the voltage owed is not there.
Ref<StartedLive> EndLive(const Account& account, std::int64_t playIdx);

}  // namespace DevServer
