#pragma once

#include "engine/rpc/rpc_channel.h"
#include "shared/prelude.h"

namespace Shared {

/// How channels keep their connection alive. A room has to notice a loss much sooner than the main server.
class GrpcConsts {
 public:
  static Array<ChannelOption> ApiChannelOptions() { return KeepAlive(10'000, 5000); }
  static Array<ChannelOption> RoomChannelOptions() { return KeepAlive(2000, 2000); }

 private:
  static Array<ChannelOption> KeepAlive(int intervalMilliseconds, int timeoutMilliseconds) {
    return {{"grpc.keepalive_time_ms", intervalMilliseconds},
            {"grpc.keepalive_timeout_ms", timeoutMilliseconds},
            {"grpc.http2.min_time_between_pings_ms", intervalMilliseconds},
            {"grpc.http2.max_pings_without_data", 0},
            {"grpc.keepalive_permit_without_calls", 1},
            {"grpc.http2.min_ping_interval_without_data_ms", timeoutMilliseconds}};
  }
};

}  // namespace Shared
