/*
 * Serves unary calls and hub streams through one gRPC reactor type, `Exchange`, and runs the
 * handlers on a single thread. gRPC's callbacks turn what they read into jobs for the
 * `SerialQueue`; a job calls the handler and queues its answer, and the writes then follow one
 * another from `OnWriteDone`. The mutex of an exchange guards its write queue and status, which
 * both kinds of thread use, while the session belongs to the server's thread alone. An exchange
 * finishes once it has a status and nothing is left to write.
 */
#include "engine/rpc/rpc_server.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/rpc/grpc_conversions.h"
#include "engine/rpc/hub_message.h"
#include "engine/rpc/service.h"

namespace Engine {
namespace {

/// Runs jobs in order on one thread, and finishes the queued ones before it goes.
class SerialQueue {
 public:
  ~SerialQueue() {
    // An empty job makes the loop in `_thread` stop, after the jobs queued before it.
    Post(nullptr);
    _thread.join();
  }

  void Post(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _hasJobs.notify_one();
  }

 private:
  std::function<void()> Take() {
    std::unique_lock lock(_mutex);
    _hasJobs.wait(lock, [this] { return !_jobs.empty(); });
    // Moved out so that the job runs without the lock and may itself post.
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
  }

  std::mutex _mutex;
  std::condition_variable _hasJobs;
  std::deque<std::function<void()>> _jobs;
  // Declared last, because the thread uses the other members as soon as it starts.
  std::thread _thread{[this] {
    while (const auto job = Take()) job();
  }};
};

/// Runs a handler and yields the status with which it failed, if it did.
template <class Work>
std::optional<RpcException> FailureOf(const std::string& path, Work work) {
  // A refusal passes on unlogged, a `FormatError` is logged as a warning and becomes
  // `InvalidArgument`, and other standard exceptions are logged as errors and become `Internal`.
  try {
    work();
    return std::nullopt;
  } catch (const RpcException& refusal) {
    return refusal;
  } catch (const FormatError& error) {
    Log::Warning(path + ": " + error.what());
    return RpcException(RpcStatus::InvalidArgument, error.what());
  } catch (const std::exception& error) {
    Log::Error(path + ": " + error.what());
    return RpcException(RpcStatus::Internal, error.what());
  }
}

/// One call or hub stream. To gRPC both are two-way streams; a unary one ends after its first answer.
class Exchange final : public HubPeer, public grpc::ServerGenericBidiReactor {
 public:
  Exchange(grpc::GenericCallbackServerContext& context, const RpcServer::Settings& settings, SerialQueue& queue)
      : _context(context),
        _settings(settings),
        _queue(queue),
        _self(this),
        _path(context.method().substr(1)),
        _headers(Detail::FromMetadata(context.client_metadata())),
        _isHub(_path.ends_with(std::string("/") + HubStreamMethod)) {
    // Posted before the first read starts, so the session is opened ahead of the client's first
    // message.
    if (_isHub) Post([this] { OpenHub(); });
    const std::lock_guard lock(_mutex);
    // `OpenHub` may already have failed on the server's thread and finished the exchange, after
    // which no read may start.
    if (!_isFinished) StartRead(&_incoming);
  }

  void Send(const Bytes& message) override {
    const std::lock_guard lock(_mutex);
    if (_status) return;
    _outgoing.push_back(Detail::ToBuffer(message));
    if (_outgoing.size() == 1) WriteNext();
  }

  void Disconnect() override { End(grpc::Status::OK); }

 private:
  /// Runs `work` on the server's thread; its failure ends the exchange.
  void Post(std::function<void()> work) {
    // The reference keeps the exchange alive until the job has run, even if `OnDone` has given up
    // `_self` by then.
    _queue.Post([self = Ref<Exchange>(this), work = std::move(work)] {
      if (const auto failure = FailureOf(self->_path, work)) {
        self->End({static_cast<grpc::StatusCode>(failure->StatusCode()), failure->Detail()});
      }
    });
  }

  void End(const grpc::Status& status) {
    const std::lock_guard lock(_mutex);
    // The first status stands. Messages already queued still go out, and `OnWriteDone` finishes
    // the exchange after the last.
    if (_status) return;
    _status = status;
    if (_outgoing.empty()) WriteNext();
  }

  // Called with the mutex held and no write in flight. `_isFinished` lets `Finish` be called only
  // once.
  void WriteNext() {
    if (!_outgoing.empty()) {
      StartWrite(&_outgoing.front());
    } else if (_status && !std::exchange(_isFinished, true)) {
      Finish(*_status);
    }
  }

  void SendFirst(const RpcMessage& message) {
    const std::lock_guard lock(_mutex);
    // Tested before `_context` is touched, and under one lock with `Send`, so that no status can
    // come in between. `Send` locks again, hence the recursive mutex. The headers must be added
    // before the first write, which carries them out.
    if (_status) return;
    for (const auto& [name, value] : message.Headers) _context.AddInitialMetadata(name, value);
    Send(message.Body);
  }

  void AnswerCall(const Bytes& body) {
    if (!_settings.HandleCall) throw RpcException(RpcStatus::Unimplemented, _path);
    SendFirst(_settings.HandleCall(_path, {_headers, body}));
    // Sets the OK status at once; the stream ends when the answer has been written.
    Disconnect();
  }

  /// The client counts itself connected at the first message, so one goes out that answers no call.
  void OpenHub() {
    // "IChatHub/Connect" opens the hub "IChatHub".
    if (_settings.OpenHub) _session = _settings.OpenHub(_path.substr(0, _path.find('/')), this);
    if (!_session) throw RpcException(RpcStatus::Unimplemented, _path);
    SendFirst({{{HubVersionHeader, HubVersion}}, HubMessage{-1, 0, NilBody()}.Write()});
  }

  void AnswerHubCall(const Bytes& bytes) {
    if (!_session) return;
    // A message that cannot be read throws out of here and ends the whole stream, whereas a
    // failure in `Invoke` is sent back as the answer to that one call.
    const HubMessage call = HubMessage::Read(bytes);
    Bytes result;
    const auto failure = FailureOf(_path, [&] { result = _session->Invoke(call.MethodId, call.Payload); });
    if (call.MessageId) Send(HubMessage{call.MessageId, call.MethodId, result, failure}.Write());
  }

  void OnReadDone(bool ok) override {
    // Posted, not done at once, so that calls already in the queue are answered before the stream
    // ends.
    if (!ok) return Post([this] { Disconnect(); });
    // The bytes are taken out here because the next read reuses `_incoming`.
    Post([this, bytes = Detail::FromBuffer(_incoming)] { _isHub ? AnswerHubCall(bytes) : AnswerCall(bytes); });
    const std::lock_guard lock(_mutex);
    if (_isHub && !_status) StartRead(&_incoming);
  }

  void OnWriteDone(bool ok) override {
    const std::lock_guard lock(_mutex);
    _outgoing.pop_front();
    // The client cannot be reached any more, so the rest of the queue is dropped. `Finish` has not
    // been called yet, since it waits for an empty queue.
    if (!ok) {
      _outgoing.clear();
      _status = grpc::Status::CANCELLED;
    }
    WriteNext();
  }

  void OnDone() override {
    const Ref<Exchange> self = std::move(_self);
    Post([this] {
      // Emptying `_session` makes later hub calls do nothing and releases the session, which may
      // hold this exchange as its peer.
      if (const auto session = std::exchange(_session, nullptr)) session->OnDisconnected();
    });
  }

  grpc::GenericCallbackServerContext& _context;  // Valid until the exchange has a status.
  const RpcServer::Settings& _settings;
  SerialQueue& _queue;
  Ref<Exchange> _self;
  const std::string _path;
  const RpcHeaders _headers;
  const bool _isHub;
  grpc::ByteBuffer _incoming;
  Ref<HubSession> _session;  // Touched only on the server's thread.

  std::recursive_mutex _mutex;
  std::deque<grpc::ByteBuffer> _outgoing;  // The front one is being written.
  std::optional<grpc::Status> _status;
  bool _isFinished = false;
};

}  // namespace

class RpcServer::Host final : public grpc::CallbackGenericService {
 public:
  explicit Host(Settings settings) : _settings(std::move(settings)) {
    constexpr int ShortestPingIntervalMs = 1000;
    grpc::SslServerCredentialsOptions tls;
    tls.pem_key_cert_pairs.push_back({_settings.PrivateKey, _settings.Certificate});
    grpc::ServerBuilder builder;
    // `Port` is filled in when the server starts, with the port chosen if the address asked for 0.
    builder.AddListeningPort(_settings.Address, grpc::SslServerCredentials(tls), &Port);
    // A second server on the same port then fails to start instead of sharing it.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    // gRPC drops a client that pings more often than this; one with a keepalive of 10,000 ms stays
    // well within it.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, ShortestPingIntervalMs);
    builder.RegisterCallbackGenericService(this);
    _server = builder.BuildAndStart();
    if (!_server) throw IoError("Cannot listen on " + _settings.Address + ".");
  }

  // The deadline of now cancels open calls instead of waiting for them. The queue must still be
  // running, because a cancelled read posts the `Disconnect` that finishes its exchange.
  ~Host() override { _server->Shutdown(std::chrono::system_clock::now()); }

  void Post(std::function<void()> job) { _queue.Post(std::move(job)); }

  int Port = 0;

 private:
  grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
    // The temporary reference goes at the end of this statement; `_self` keeps the exchange alive
    // from then on.
    return New<Exchange>(*context, _settings, _queue).Get();
  }

  Settings _settings;
  // Destroyed after `_server` and before `_settings`, so the last jobs, such as `OnDisconnected`,
  // still run with the settings in place.
  SerialQueue _queue;
  std::unique_ptr<grpc::Server> _server;
};

RpcServer::RpcServer(Settings settings) : _host(std::make_unique<Host>(std::move(settings))) {}

RpcServer::~RpcServer() = default;

int RpcServer::Port() const { return _host->Port; }

void RpcServer::Run(const std::function<void()>& work) {
  // Shared because a `std::function` must be copyable and a `packaged_task` is not. The task
  // catches what `work` throws, and `get` throws it again in the caller.
  const auto job = std::make_shared<std::packaged_task<void()>>(work);
  std::future<void> done = job->get_future();
  _host->Post([job] { (*job)(); });
  done.get();
}

}  // namespace Engine
