/*
 * Carries a hub's calls, answers and broadcasts over one two-way stream. A call is written with a
 * fresh message number and waits in a map until an answer with that number completes it; a message
 * without a number goes to the broadcast handler of its method. Disposal, destruction, a version
 * mismatch and the stream's own end all lead to End, which takes effect once.
 */
#include "engine/rpc/hub.h"

#include "engine/async/main_thread.h"
#include "engine/core/log.h"
#include "engine/rpc/hub_message.h"
#include "engine/rpc/rpc_channel.h"

namespace Engine {
namespace {

class StreamedHubConnection final : public HubConnection {
 public:
  explicit StreamedHubConnection(BroadcastHandlers broadcasts) : _broadcasts(std::move(broadcasts)) {}
  ~StreamedHubConnection() override { End(nullptr); }

  Task<> OpenAsync(Ref<RpcChannel> channel, std::string hub) {
    const Disposable expected = MainThread::ExpectPost();
    // Closing the stream silences these, and the destructor closes it.
    _stream = channel->OpenStream(hub + "/" + HubStreamMethod,
                                  {[this](const RpcHeaders& headers) { Pinned()->CheckVersion(headers); },
                                   [this](const Bytes& message) { Pinned()->Receive(message); },
                                   [this](const RpcException& status) { Pinned()->OnStreamEnded(status); }});
    // Opening completes on the first message received, not when the stream is created, and throws
    // if the connection ends before one.
    co_await _opened.GetTask();
  }

  Task<Bytes> InvokeAsync(const char* operation, OperationMark, Bytes request) override {
    return CallAsync(HubMethodId(operation), std::move(request));
  }

  void Dispose() override { Pinned()->End(nullptr); }
  Task<> WaitForDisconnect() override { return _disconnected.GetTask(); }
  bool IsConnected() const override { return static_cast<bool>(_stream); }

 private:
  struct WaitingCall {
    int MethodId;
    TaskCompletionSource<Bytes> Completion;
  };

  // Holds a reference for the length of the callback, since a handler or a resumed caller may drop
  // the last one outside while a method still runs.
  Ref<StreamedHubConnection> Pinned() { return this; }

  Task<Bytes> CallAsync(int methodId, Bytes request) {
    if (!_stream) throw RpcException(RpcStatus::Unavailable, "The hub is not connected.");
    const Disposable expected = MainThread::ExpectPost();
    // The call is entered before its message is written, so that the answer finds it. Numbers
    // start at 1, and the task is taken now because the entry is gone once answered.
    const Task<Bytes> answer = _waiting.Add(++_lastMessageId, {methodId, {}}).Completion.GetTask();
    _stream->Write(HubMessage{_lastMessageId, methodId, request}.Write());
    co_return co_await answer;
  }

  void CheckVersion(const RpcHeaders& headers) {
    // A server that sends no version header counts as speaking this version.
    if (headers.GetValueOrDefault(HubVersionHeader, HubVersion) == HubVersion) return;
    End(std::make_exception_ptr(RpcException(RpcStatus::Internal, "The server speaks another hub protocol.")));
  }

  void Receive(const Bytes& bytes) {
    _opened.TrySetResult();
    // Messages that arrive after End are dropped.
    if (!_stream) return;
    try {
      const HubMessage message = HubMessage::Read(bytes);
      if (message.MessageId) {
        Answer(message);
      } else if (const auto* handler = _broadcasts.Find(message.MethodId)) {
        (*handler)(message.Payload);
      }
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
      // One unreadable message or throwing handler is logged and the stream stays open; a
      // cancellation passes without a log line.
      Log::Error(std::string("A hub message could not be handled: ") + error.what());
    }
  }

  void Answer(const HubMessage& message) {
    if (!_waiting.ContainsKey(*message.MessageId)) return;
    // Copied out and removed before it is completed, so that whatever the completion sets off
    // finds the map already up to date.
    const WaitingCall call = _waiting[*message.MessageId];
    _waiting.Remove(*message.MessageId);
    // Failure is tested first because a failure message carries no method, so its MethodId stays 0
    // and would not match.
    if (!message.Failure && message.MethodId == call.MethodId) {
      call.Completion.TrySetResult(Bytes::From(message.Payload));
    } else {
      call.Completion.TrySetFailure(std::make_exception_ptr(
          message.Failure.value_or(RpcException(RpcStatus::Internal, "The answer names another method."))));
    }
  }

  void OnStreamEnded(const RpcException& status) {
    // Even an orderly end leaves waiting calls unanswered, so Ok is turned into Unavailable for
    // them.
    End(std::make_exception_ptr(
        status.Is(RpcStatus::Ok) ? RpcException(RpcStatus::Unavailable, "The server ended the stream.") : status));
  }

  /// Fails everything that waits, or cancels it when there is no failure.
  void End(const std::exception_ptr& failure) {
    if (!_stream) return;
    // The stream is cleared before it is closed, so that a nested End returns at once and a new
    // call fails as not connected.
    std::exchange(_stream, nullptr)->Close();
    const auto abandon = [&](const auto& completion) {
      failure ? completion.TrySetFailure(failure) : completion.TrySetCanceled();
    };
    abandon(_opened);
    for (const auto& [messageId, call] : std::exchange(_waiting, {})) abandon(call.Completion);
    _disconnected.TrySetResult();
  }

  BroadcastHandlers _broadcasts;
  Ref<RpcStream> _stream;
  Map<int, WaitingCall> _waiting;
  int _lastMessageId = 0;
  TaskCompletionSource<> _opened;
  TaskCompletionSource<> _disconnected;
};

}  // namespace

Task<Ref<HubConnection>> HubConnection::ConnectAsync(Ref<RpcChannel> channel, std::string hub,
                                                     BroadcastHandlers broadcasts) {
  // This reference keeps the connection alive while OpenAsync waits, as its coroutine holds only a
  // plain this.
  const auto connection = New<StreamedHubConnection>(std::move(broadcasts));
  co_await connection->OpenAsync(channel, hub);
  co_return connection;
}

Bytes Detail::BroadcastMessage(int methodId, const Bytes& arguments) {
  return HubMessage{std::nullopt, methodId, arguments}.Write();
}

}  // namespace Engine
