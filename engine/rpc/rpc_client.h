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
  /// Applied to the answer's body as it arrives, before any filter sees it.
  std::function<Bytes(const Bytes&)> ResponseMutator;
  /// Reads the answer's body, mutated, as it arrives. What it throws fails the attempt as `RpcStatus::DataLoss`.
  AnswerDecoder Decode;
  /// Whether the mutator and `Decode` have seen the last answer from the channel. An answer that a filter makes up
  /// itself is seen after all the filters.
  bool IsDecoded = false;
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
  Task<Bytes> InvokeAndDecodeAsync(const char* operation, OperationMark mark, Bytes request,
                                   AnswerDecoder decode) override;

  /// A copy whose options `change` has edited.
  Ref<RpcInvoker> With(const std::function<void(CallOptions&)>& change) const;
  Ref<RpcInvoker> Handling(std::vector<int> statuses) override;
  Ref<RpcInvoker> Quietly() override;
  std::string MethodPath(const char* operation) const override;

 private:
  Task<Bytes> CallAsync(Ref<RequestContext> context);
  Task<ResponseContext> PassOnAsync(Ref<RequestContext> context, int filterIndex);
  Task<ResponseContext> ReceiveAsync(Ref<RequestContext> context);
  static void Decode(RequestContext& context, ResponseContext& answer);

  std::string _service;
  Ref<RpcChannel> _channel;
  Array<Ref<ClientFilter>> _filters;
  CallOptions _options;
};

/// The typed client of a service, whose calls all carry `options`. Making one opens no connection.
template <class ServiceType>
ServiceType CreateClient(Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters = {}, CallOptions options = {}) {
  return {{New<UnaryInvoker>(ServiceName(typeid(ServiceType)), std::move(channel), std::move(filters),
                             std::move(options))}};
}

// Each of these gives a client like the given one, which stays as it is, with one thing replaced.

namespace Detail {
template <class ServiceType, class Change>
ServiceType WithChange(const ServiceType& client, Change change) {
  return {{client.Invoker.template Cast<UnaryInvoker>()->With(change)}};
}
}  // namespace Detail

template <class ServiceType>
ServiceType WithOptions(const ServiceType& client, const CallOptions& replacement) {
  return Detail::WithChange(client, [&](CallOptions& options) { options = replacement; });
}
template <class ServiceType>
ServiceType WithHeaders(const ServiceType& client, const RpcHeaders& headers) {
  return Detail::WithChange(client, [&](CallOptions& options) { options.Headers = headers; });
}
template <class ServiceType>
ServiceType WithDeadline(const ServiceType& client, DateTime utcDeadline) {
  return Detail::WithChange(client, [&](CallOptions& options) { options.Deadline = utcDeadline; });
}
template <class ServiceType>
ServiceType WithCancellationToken(const ServiceType& client, const CancellationToken& token) {
  return Detail::WithChange(client, [&](CallOptions& options) { options.Cancellation = token; });
}
template <class ServiceType>
ServiceType WithHost(const ServiceType& client, const std::string& host) {
  return Detail::WithChange(client, [&](CallOptions& options) { options.Host = host; });
}

}  // namespace Engine
