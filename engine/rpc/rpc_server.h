#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/rpc/rpc_exception.h"
#include "engine/rpc/rpc_message.h"
#include "engine/serialization/message_pack.h"

namespace Engine {

/// The server's end of one client's hub stream. Both operations do nothing once the stream has ended.
class HubPeer : public RefCounted {
 public:
  /// Sends a `BROADCAST(...)`.
  virtual void Send(const Bytes& message) = 0;
  /// Ends the stream after what has been sent.
  virtual void Disconnect() = 0;
};

/// What a server keeps for one client of a hub.
class HubSession : public RefCounted {
 public:
  /// Returns the serialized result, or throws an `RpcException`.
  virtual Bytes Invoke(int methodId, ByteSpan arguments) = 0;
  virtual void OnDisconnected() {}
};

/// Serves unary calls and hubs over TLS gRPC. Every handler runs on the server's one thread, so handlers need no locks.
/// A handler refuses by throwing an `RpcException`; malformed input and other errors become a status too.
class RpcServer {
 public:
  struct Settings {
    /// "127.0.0.1:0" picks a free port.
    std::string Address;
    /// Both PEM.
    std::string Certificate;
    std::string PrivateKey;
    std::function<RpcMessage(const std::string& methodPath, const RpcMessage& request)> HandleCall;
    std::function<Ref<HubSession>(const std::string& hub, Ref<HubPeer> peer)> OpenHub;
  };

  /// Throws when the address cannot be bound.
  explicit RpcServer(Settings settings);
  /// Drops every client and waits for the running handler.
  ~RpcServer();

  int Port() const;
  /// Runs `work` between two handlers, waits for it and passes on what it throws. Not for the server's own thread.
  void Run(const std::function<void()>& work);

 private:
  class Host;
  std::unique_ptr<Host> _host;
};

}  // namespace Engine
