#pragma once

#include "engine/rpc/hub.h"
#include "shared/prelude.h"

namespace Shared {

/// What a sync group tells its members.
struct ISyncHubReceiver {
  virtual ~ISyncHubReceiver() = default;

  /// The number of members, after each join.
  virtual void OnJoin(int count) = 0;

  HUB_RECEIVER(ISyncHubReceiver, OnJoin);
};

/// A group that only counts its members.
struct ISyncHub : Hub<ISyncHub, ISyncHubReceiver> {
  OPERATION(JoinAsync, void(NullableString groupName));
};

}  // namespace Shared
