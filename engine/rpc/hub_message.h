#pragma once

#include "engine/rpc/rpc_exception.h"
#include "engine/serialization/message_pack.h"

namespace Engine {

/// One message of a hub's stream, in either direction.
struct HubMessage {
  /// Present on a call that waits, and on its answer or failure.
  std::optional<int> MessageId;
  int MethodId = 0;
  /// The arguments or the result, inside the bytes that were read.
  ByteSpan Payload;
  std::optional<RpcException> Failure;

  /// Throws on a message of no known shape.
  static HubMessage Read(ByteSpan bytes);
  Bytes Write() const;
};

}  // namespace Engine
