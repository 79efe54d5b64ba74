#pragma once

#include <functional>

#include "engine/rpc/rpc_channel.h"
#include "engine/rpc/service.h"

namespace Engine {

/// One unary call on its way through the filters.
struct RequestContext : RefCounted {
  /// "IHomeService/GetHomeDataAsync".
  std::string MethodPath;
  OperationMark Mark = OperationMark::None;
  CallOptions Options;
  /// The serialized arguments.
  Bytes Body;
  /// Applied to the body each time it is sent.
  std::function<Bytes(const Bytes&)> RequestMutator;
  /// Applied to the answer's body after it has passed every filter.
  std::function<Bytes(const Bytes&)> ResponseMutator;
};

/// A complete answer on its way back.
using ResponseContext = RpcMessage;

/// A step around every unary call. It may call `next` again to retry.
class ClientFilter : public RefCounted {
 public:
  using Next = std::function<Task<ResponseContext>(Ref<RequestContext>)>;

  virtual Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) = 0;
};

/// Sends the calls of one service through filters, the first of which is the outermost, and over a channel.
class UnaryInvoker final : public RpcInvoker {
 public:
  UnaryInvoker(std::string service, Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters, CallOptions options);

  Task<Bytes> InvokeAsync(const char* operation, OperationMark mark, Bytes request) override;

 private:
  Task<Bytes> CallAsync(Ref<RequestContext> context);
  Task<ResponseContext> PassOnAsync(Ref<RequestContext> context, int filterIndex);

  std::string _service;
  Ref<RpcChannel> _channel;
  Array<Ref<ClientFilter>> _filters;
  CallOptions _options;
};

/// The typed client of a service, whose calls all carry `options`. Making one opens no connection.
template <class ServiceType>
ServiceType CreateClient(Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters = {}, CallOptions options = {}) {
  return {{New<UnaryInvoker>(ServiceName(typeid(ServiceType)), std::move(channel), std::move(filters), std::move(options))}};
}

}  // namespace Engine
