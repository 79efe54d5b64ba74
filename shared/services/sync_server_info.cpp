#include "engine/async/waits.h"
#include "engine/rpc/rpc_exception.h"
#include "shared/services/championship_service.h"

namespace Shared {

Task<> SyncServerInfo::WaitAsync(Ref<RpcChannel> channel) {
  // The stream ends when `hub` goes, whichever way this flow is left.
  const auto hub = co_await ConnectHubAsync<ISyncHub>(channel, this);
  co_await hub.JoinAsync(GroupName);
  co_await WaitUntil([&] { return _count >= TargetCount || !hub.IsConnected(); });
  if (_count < TargetCount) throw RpcException(RpcStatus::Unavailable, "The group was lost before it was complete.");
}

}  // namespace Shared
