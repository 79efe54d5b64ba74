/*
 * Joins a named group over a hub, then waits until enough members are counted, the link drops or
 * time runs out.
 */
#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/rpc/rpc_exception.h"
#include "shared/services/championship_service.h"

namespace Shared {

Task<> SyncServerInfo::WaitAsync(Ref<RpcChannel> channel, double limit) {
  const double end = Time::Now(Clock::Unscaled) + limit;
  // The stream ends when `hub` goes, whichever way this flow is left.
  const auto hub = co_await ConnectHubAsync<ISyncHub>(channel, this);
  co_await hub.JoinAsync(GroupName);
  const auto isComplete = [this] { return _count.load() >= TargetCount; };
  co_await WaitUntil([&] { return isComplete() || !hub.IsConnected() || Time::HasReached(end, Clock::Unscaled); });
  // The count is looked at before the failure, so a group that fills up just as the link drops or
  // time ends still succeeds.
  if (isComplete()) co_return;
  throw RpcException(RpcStatus::Unavailable,
                     hub.IsConnected() ? "The group was not complete in time." : "The group was lost before it was complete.");
}

}  // namespace Shared
