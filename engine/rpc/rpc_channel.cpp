/*
 * Carries unary calls and two-way streams to one server over gRPC and brings their results back to
 * the main thread. `GrpcChannel` hands out stubs and contexts; a unary call lives in a
 * heap-allocated `UnaryCall` until its posted completion has run, and a `GrpcStream` holds a
 * reference to itself until gRPC reports it done. Callbacks from gRPC do not touch a listener or a
 * completion source but post to the main thread, so the stream's mutex guards just the write queue
 * and its two flags. Contexts are also remembered weakly, which is how `Shutdown` reaches the
 * calls still running.
 */
#include "engine/rpc/rpc_channel.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <deque>
#include <mutex>

#include "engine/async/main_thread.h"
#include "engine/rpc/grpc_conversions.h"

namespace Engine {
namespace {

RpcException ToException(const grpc::Status& status) {
  return {static_cast<int>(status.error_code()), status.error_message()};
}

/// Everything that must live until a unary call's answer has reached the main thread.
struct UnaryCall {
  std::shared_ptr<grpc::ClientContext> Context;
  grpc::ByteBuffer Request;
  grpc::ByteBuffer Response;
  TaskCompletionSource<RpcMessage> Completion;
  CancellationToken Cancellation;
  Disposable CancelRegistration;
  Disposable Expected = MainThread::ExpectPost();

  // Runs on the main thread. An answer that arrived wins over a cancellation that came too late;
  // once the token is cancelled, a failure of whatever status counts as a cancellation.
  void Complete(const grpc::Status& status) {
    Expected.Dispose();
    if (status.ok()) {
      Completion.TrySetResult(
          RpcMessage{Detail::FromMetadata(Context->GetServerInitialMetadata()), Detail::FromBuffer(Response)});
    } else if (Cancellation.IsCancellationRequested()) {
      Completion.TrySetCanceled();
    } else {
      Completion.TrySetFailure(std::make_exception_ptr(ToException(status)));
    }
  }
};

/// Keeps itself alive until gRPC is done with it. The listener is touched only on the main thread.
class GrpcStream final : public RpcStream, public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
 public:
  GrpcStream(grpc::GenericStub stub, std::shared_ptr<grpc::ClientContext> context, const std::string& path,
             Listener listener)
      : _context(std::move(context)), _listener(std::move(listener)), _self(this) {
    stub.PrepareBidiStreamingCall(_context.get(), path, {}, this);
    AddHold();  // Writes start outside the reactions; the hold goes when reading ends.
    StartRead(&_incoming);
    StartCall();
  }

  void Write(const Bytes& message) override {
    const std::lock_guard lock(_mutex);
    if (_isClosing || _hasEnded) return;
    _outgoing.push_back(Detail::ToBuffer(message));
    // gRPC admits one write at a time, so only a message that finds the queue empty starts here.
    // Of two written in a row, the second makes the size 2 and waits for `OnWriteDone`.
    if (_outgoing.size() == 1) WriteNext();
  }

  void Close() override {
    _listener = {};
    const std::lock_guard lock(_mutex);
    // With writes still queued, `OnWriteDone` works through them and then ends the client's side;
    // a second `Close` changes nothing.
    if (!std::exchange(_isClosing, true) && _outgoing.empty()) WriteNext();
  }

 private:
  void WriteNext() {
    if (_hasEnded) return;
    if (!_outgoing.empty()) {
      StartWrite(&_outgoing.front());
    } else if (_isClosing) {
      StartWritesDone();
    }
  }

  template <class Handler, class Value>
  void Deliver(Handler Listener::* handler, Value value) {
    MainThread::Post([self = Ref<GrpcStream>(this), handler, value = std::move(value)] {
      // Copied because the handler may call `Close`, which would otherwise destroy the function
      // while it runs.
      if (const Handler handle = self->_listener.*handler) handle(value);
    });
  }

  void OnWriteDone(bool ok) override {
    const std::lock_guard lock(_mutex);
    // The unsent front stays in the queue, so its size cannot return to 1 and no later `Write`
    // starts another.
    if (!ok) return;
    _outgoing.pop_front();
    WriteNext();
  }

  void OnReadDone(bool ok) override {
    if (!ok) {
      {
        const std::lock_guard lock(_mutex);
        // Set under the lock before the hold goes, so that a `Write` on the main thread either
        // starts while the hold stands or sees the flag.
        _hasEnded = true;
      }
      return RemoveHold();
    }
    // The headers are delivered with the first message; a stream that ends without one never calls
    // `OnHeaders`.
    if (!std::exchange(_hasHeaders, true)) {
      Deliver(&Listener::OnHeaders, Detail::FromMetadata(_context->GetServerInitialMetadata()));
    }
    Deliver(&Listener::OnMessage, Detail::FromBuffer(_incoming));
    StartRead(&_incoming);
  }

  void OnDone(const grpc::Status& status) override {
    Deliver(&Listener::OnEnd, ToException(status));
    // The stream's reference to itself moves into this last post, so the listener is cleared on
    // the main thread after `OnEnd` has had its turn.
    MainThread::Post([self = std::move(_self)] { self->_listener = {}; });
  }

  std::shared_ptr<grpc::ClientContext> _context;
  Listener _listener;
  Ref<GrpcStream> _self;
  grpc::ByteBuffer _incoming;
  bool _hasHeaders = false;

  std::recursive_mutex _mutex;
  std::deque<grpc::ByteBuffer> _outgoing;  // The front one is being written.
  bool _isClosing = false;
  bool _hasEnded = false;
};

class GrpcChannel final : public RpcChannel {
 public:
  GrpcChannel(std::string target, std::string rootCertificates, const Array<ChannelOption>& options)
      : _target(std::move(target)), _credentials(grpc::SslCredentials({std::move(rootCertificates), "", ""})) {
    // With a shared pool, a channel recreated by `Stub` could pick up the old one's failed
    // connection together with its back-off.
    _arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    _arguments.SetMaxReceiveMessageSize(MaxMessageSize);
    if (_target.starts_with("localhost:") || _target.starts_with("127."))
      _arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    for (const ChannelOption& option : options) _arguments.SetInt(option.Name, option.Value);
  }

  Task<RpcMessage> CallAsync(std::string methodPath, CallOptions options, Bytes body) override {
    grpc::GenericStub stub = Stub();
    // Owned by the gRPC callback and then by the posted job, whose `unique_ptr` deletes it after
    // `Complete`; until then gRPC may use its buffers.
    auto* call = new UnaryCall{NewContext(options), Detail::ToBuffer(body)};
    call->Cancellation = options.Cancellation;
    call->CancelRegistration = options.Cancellation.Register([context = call->Context] { context->TryCancel(); });
    const Task<RpcMessage> answer = call->Completion.GetTask();
    stub.UnaryCall(call->Context.get(), "/" + methodPath, {}, &call->Request, &call->Response,
                   [call](grpc::Status status) {
                     MainThread::Post([call, status] { std::unique_ptr<UnaryCall>(call)->Complete(status); });
                   });
    co_return co_await answer;
  }

  // Not a coroutine, so after `Shutdown` this throws at once instead of failing a task.
  Ref<RpcStream> OpenStream(std::string methodPath, RpcStream::Listener listener) override {
    return New<GrpcStream>(Stub(), NewContext({}), "/" + methodPath, std::move(listener));
  }

  void Shutdown() override {
    _isShutDown = true;
    // Calls in flight keep the channel alive, so letting go of it does not end them; cancelling
    // their contexts does.
    _channel.reset();
    for (const auto& weakContext : _contexts) {
      if (const auto context = weakContext.lock()) context->TryCancel();
    }
  }

 private:
  // 67,108,864 bytes, or 64 MiB. It bounds each received message, on streams too.
  static constexpr int MaxMessageSize = 64 << 20;

  grpc::GenericStub Stub() {
    if (_isShutDown) throw RpcException(RpcStatus::Cancelled, "The channel has been shut down.");
    // A failed channel refuses calls while it backs off, but a player who presses "retry" means now.
    if (!_channel || _channel->GetState(false) == GRPC_CHANNEL_TRANSIENT_FAILURE) {
      _channel = grpc::CreateCustomChannel(_target, _credentials, _arguments);
    }
    return grpc::GenericStub(_channel);
  }

  std::shared_ptr<grpc::ClientContext> NewContext(const CallOptions& options) {
    // Made anew for each call, since a `ClientContext` cannot be used for a second one; a filter's
    // retry comes through here again.
    const auto context = std::make_shared<grpc::ClientContext>();
    for (const auto& [name, value] : options.Headers) context->AddMetadata(name, value);
    if (!options.Host.empty()) context->set_authority(options.Host);
    if (options.Deadline) {
      // The time left is passed on, not the date: a deadline five seconds ahead gives 5000, which
      // is added to the system clock's present time.
      const double left = std::min((*options.Deadline - DateTime::UtcNow()).TotalMilliseconds(), 1e12);
      if (left <= 0) throw RpcException(RpcStatus::DeadlineExceeded, "The deadline has passed.");
      context->set_deadline(std::chrono::system_clock::now() + std::chrono::milliseconds(std::lround(left)));
    }
    // Finished calls are dropped here, so the list does not grow with the number of calls ever
    // made.
    _contexts.RemoveAll([](const auto& weakContext) { return weakContext.expired(); });
    _contexts.Add(context);
    return context;
  }

  std::string _target;
  std::shared_ptr<grpc::ChannelCredentials> _credentials;
  grpc::ChannelArguments _arguments;
  std::shared_ptr<grpc::Channel> _channel;
  Array<std::weak_ptr<grpc::ClientContext>> _contexts;
  bool _isShutDown = false;
};

}  // namespace

Ref<RpcChannel> RpcChannel::Create(std::string target, std::string rootCertificates, Array<ChannelOption> options) {
  // Never shut down: the library would wait for its threads whenever the last channel goes.
  [[maybe_unused]] static const bool isLibraryHeld = (grpc_init(), true);
  return New<GrpcChannel>(std::move(target), std::move(rootCertificates), options);
}

}  // namespace Engine
