#pragma once

#include "engine/core/map.h"
#include "engine/core/strings.h"

namespace Engine {

/// Headers by lower-case name; of a repeated name the first counts. A name that ends in "-bin" carries raw bytes (see
/// `AsText` and `ToBytes`).
using RpcHeaders = Map<std::string, std::string>;

/// A unary request or answer as it travels.
struct RpcMessage {
  RpcHeaders Headers;
  Bytes Body;
};

/// The one method of every hub, and the response header with which a server names its framing.
inline constexpr char HubStreamMethod[] = "Connect";
inline constexpr char HubVersionHeader[] = "hub-protocol-version";
inline constexpr char HubVersion[] = "2";

}  // namespace Engine
