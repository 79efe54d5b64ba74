#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "engine/rpc/rpc_exception.h"
#include "engine/rpc/rpc_message.h"

namespace Engine {

/// A gRPC channel argument, such as {"grpc.keepalive_time_ms", 10000}.
struct ChannelOption {
  const char* Name;
  int Value;
};

struct CallOptions {
  RpcHeaders Headers;
  /// In UTC.
  std::optional<DateTime> Deadline;
  CancellationToken Cancellation;
  /// Replaces the channel's own host name.
  std::string Host;
  /// The refusals that the caller handles itself, so that the filters leave them unexplained.
  std::vector<int> HandledStatuses;
  /// A call that the player did not ask for, such as a look made now and then while a screen stays: the filters show
  /// nothing of it, hold neither a touch nor another call behind it, and leave its failures to the caller.
  bool IsQuiet = false;
};

/// The client's end of a two-way stream of messages.
class RpcStream : public RefCounted {
 public:
  /// Called on the main thread, in this order, until the stream is closed.
  struct Listener {
    std::function<void(const RpcHeaders&)> OnHeaders;
    std::function<void(const Bytes&)> OnMessage;
    std::function<void(const RpcException& status)> OnEnd;
  };

  virtual void Write(const Bytes& message) = 0;
  /// Sends what is still queued, ends the client's side and silences the listener.
  virtual void Close() = 0;
};

/// A TLS connection to one server, opened on first use and reopened after a loss. For the main thread.
class RpcChannel : public RefCounted {
 public:
  /// `target` is "host:port"; `rootCertificates` is the PEM text of the authorities to trust.
  static Ref<RpcChannel> Create(std::string target, std::string rootCertificates, Array<ChannelOption> options = {});

  /// `methodPath` is "IHomeService/GetHomeDataAsync". Fails with an `RpcException`.
  virtual Task<RpcMessage> CallAsync(std::string methodPath, CallOptions options, Bytes body) = 0;
  virtual Ref<RpcStream> OpenStream(std::string methodPath, RpcStream::Listener listener) = 0;
  /// Ends whatever is in flight; later calls fail.
  virtual void Shutdown() = 0;
};

}  // namespace Engine
