/*
 * Takes a serialized call through a chain of filters to the channel and its answer back the same
 * way. Each call gets its own `RequestContext`, which `PassOnAsync` hands from filter to filter
 * until `ReceiveAsync` sends it. The answer is decoded there, inside the filters, so that they see
 * an unreadable one as a failed attempt; `CallAsync` decodes only what has not been decoded on the
 * way.
 */
#include "engine/rpc/rpc_client.h"

#include "engine/core/type_name.h"
#include "engine/rpc/rpc_exception.h"

namespace Engine {

namespace {

// Turns whatever standard exception `decode` throws into `DataLoss`. An empty `decode` would fail
// in the same way, which is why `UnaryInvoker::Decode` tests for one first.
void DecodeOrThrow(const AnswerDecoder& decode, const Bytes& body) {
  try {
    decode(body);
  } catch (const std::exception& failure) {
    throw RpcException(RpcStatus::DataLoss, failure.what());
  }
}

Task<Bytes> DecodeAfterAsync(Task<Bytes> answer, AnswerDecoder decode) {
  Bytes body = co_await answer;
  DecodeOrThrow(decode, body);
  co_return body;
}

}  // namespace

Bytes NilBody() { return {0xC0}; }

Task<Bytes> RpcInvoker::InvokeAndDecodeAsync(const char* operation, OperationMark mark, Bytes request,
                                             AnswerDecoder decode) {
  return DecodeAfterAsync(InvokeAsync(operation, mark, std::move(request)), std::move(decode));
}

// "Engine::IHomeService" becomes "IHomeService".
std::string ServiceName(const std::type_info& service) { return Split(Demangle(service), "::").Last(); }

UnaryInvoker::UnaryInvoker(std::string service, Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters,
                           CallOptions options)
    : _service(std::move(service)),
      _channel(std::move(channel)),
      _filters(std::move(filters)),
      _options(std::move(options)) {}

Task<Bytes> UnaryInvoker::InvokeAsync(const char* operation, OperationMark mark, Bytes request) {
  return InvokeAndDecodeAsync(operation, mark, std::move(request), nullptr);
}

Task<Bytes> UnaryInvoker::InvokeAndDecodeAsync(const char* operation, OperationMark mark, Bytes request,
                                               AnswerDecoder decode) {
  const auto context = New<RequestContext>();
  context->Decode = std::move(decode);
  context->MethodPath = MethodPath(operation);
  context->Mark = mark;
  context->Options = _options;
  context->Body = std::move(request);
  return CallAsync(context);
}

std::string UnaryInvoker::MethodPath(const char* operation) const { return _service + "/" + operation; }

// The copy shares the channel and the filters with this invoker; only its options are its own.
Ref<RpcInvoker> UnaryInvoker::With(const std::function<void(CallOptions&)>& change) const {
  const auto copy = New<UnaryInvoker>(*this);
  change(copy->_options);
  return copy;
}

Ref<RpcInvoker> UnaryInvoker::Handling(std::vector<int> statuses) {
  return With([&](CallOptions& options) { options.HandledStatuses = std::move(statuses); });
}

Ref<RpcInvoker> UnaryInvoker::Quietly() {
  return With([](CallOptions& options) { options.IsQuiet = true; });
}

Task<Bytes> UnaryInvoker::CallAsync(Ref<RequestContext> context) {
  ResponseContext answer = co_await PassOnAsync(context, 0);
  // True when a filter answered without the channel; a failure to decode here no longer passes
  // through the filters.
  if (!context->IsDecoded) Decode(*context, answer);
  co_return std::move(answer.Body);
}

void UnaryInvoker::Decode(RequestContext& context, ResponseContext& answer) {
  if (context.ResponseMutator) {
    // The mutator runs inside `DecodeOrThrow` too, so its failure is also a `DataLoss`. `Decode`
    // below then reads the replaced body.
    const AnswerDecoder mutate = [&](const Bytes& body) { answer.Body = context.ResponseMutator(body); };
    DecodeOrThrow(mutate, answer.Body);
  }
  if (context.Decode) DecodeOrThrow(context.Decode, answer.Body);
  context.IsDecoded = true;
}

Task<ResponseContext> UnaryInvoker::ReceiveAsync(Ref<RequestContext> context) {
  // The mutated request is not stored in the context, so a retry mutates the original body again
  // and not the result of the last attempt.
  ResponseContext answer =
      co_await _channel->CallAsync(context->MethodPath, context->Options,
                                   context->RequestMutator ? context->RequestMutator(context->Body) : context->Body);
  // A retry reuses the context, whose flag may still be set from an earlier attempt.
  context->IsDecoded = false;
  Decode(*context, answer);
  co_return answer;
}

Task<ResponseContext> UnaryInvoker::PassOnAsync(Ref<RequestContext> context, int filterIndex) {
  // With two filters, index 0 and 1 call them and index 2 reaches the channel. `next` keeps its
  // index, so calling it again repeats only the inner steps.
  if (filterIndex == _filters.Count()) return ReceiveAsync(std::move(context));
  return _filters[filterIndex]->SendAsync(context,
                                          [self = Ref<UnaryInvoker>(this), filterIndex](Ref<RequestContext> next) {
                                            return self->PassOnAsync(std::move(next), filterIndex + 1);
                                          });
}

}  // namespace Engine
