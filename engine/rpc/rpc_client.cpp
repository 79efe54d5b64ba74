#include "engine/rpc/rpc_client.h"

#include "engine/core/type_name.h"

namespace Engine {

Bytes NilBody() { return {0xC0}; }

std::string ServiceName(const std::type_info& service) { return Split(Demangle(service), "::").Last(); }

UnaryInvoker::UnaryInvoker(std::string service, Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters,
                           CallOptions options)
    : _service(std::move(service)),
      _channel(std::move(channel)),
      _filters(std::move(filters)),
      _options(std::move(options)) {}

Task<Bytes> UnaryInvoker::InvokeAsync(const char* operation, OperationMark mark, Bytes request) {
  const auto context = New<RequestContext>();
  context->MethodPath = _service + "/" + operation;
  context->Mark = mark;
  context->Options = _options;
  context->Body = std::move(request);
  return CallAsync(context);
}

Ref<RpcInvoker> UnaryInvoker::With(const std::function<void(CallOptions&)>& change) const {
  const auto copy = New<UnaryInvoker>(*this);
  change(copy->_options);
  return copy;
}

Task<Bytes> UnaryInvoker::CallAsync(Ref<RequestContext> context) {
  ResponseContext answer = co_await PassOnAsync(context, 0);
  co_return context->ResponseMutator ? context->ResponseMutator(answer.Body) : std::move(answer.Body);
}

Task<ResponseContext> UnaryInvoker::PassOnAsync(Ref<RequestContext> context, int filterIndex) {
  if (filterIndex == _filters.Count()) {
    return _channel->CallAsync(context->MethodPath, context->Options,
                               context->RequestMutator ? context->RequestMutator(context->Body) : context->Body);
  }
  return _filters[filterIndex]->SendAsync(context,
                                          [self = Ref<UnaryInvoker>(this), filterIndex](Ref<RequestContext> next) {
                                            return self->PassOnAsync(std::move(next), filterIndex + 1);
                                          });
}

}  // namespace Engine
