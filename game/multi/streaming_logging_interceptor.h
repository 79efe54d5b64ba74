#pragma once

#include "engine/rpc/hub.h"
#include "game/prelude.h"

namespace Game {

/// A hub's connection that hands a line to a writer for each call, answer and broadcast: `[SEND]SendStampAsync: 5`.
/// Pings and running scores are left out, and so are failures and the content of tokens.
class StreamingLoggingInterceptor final : public HubConnection {
 public:
  /// An empty one discards the lines.
  using LogWriter = std::function<void(std::string)>;

  /// `ConnectHubAsync` through an interceptor.
  template <class HubType>
  static Task<HubType> ConnectAsync(Ref<RpcChannel> channel, Weak<typename HubType::Receiver> receiver,
                                    LogWriter writer) {
    Engine::Detail::BroadcastBinder<typename HubType::Receiver> binder{receiver};
    auto bindLogged = [&](const char* name, auto method) {
      binder(name, method);
      auto& handler = binder.Handlers.GetOrAdd(HubMethodId(name));
      handler = [writer, name, deliver = handler](ByteSpan arguments) {
        Log(writer, "RECEIVE", name, arguments);
        deliver(arguments);
      };
    };
    HubType::Receiver::ListBroadcasts(bindLogged);
    const auto connection =
        co_await HubConnection::ConnectAsync(channel, ServiceName(typeid(HubType)), binder.Handlers);
    co_return HubType{{New<StreamingLoggingInterceptor>(connection, writer)}};
  }

  StreamingLoggingInterceptor(Ref<HubConnection> connection, LogWriter writer)
      : _connection(std::move(connection)), _logWriter(std::move(writer)) {}

  Task<Bytes> InvokeAsync(const char* operation, OperationMark mark, Bytes request) override;
  void Dispose() override { _connection->Dispose(); }
  Task<> WaitForDisconnect() override { return _connection->WaitForDisconnect(); }
  bool IsConnected() const override { return _connection->IsConnected(); }

 private:
  static void Log(const LogWriter& writer, std::string_view direction, std::string_view name, ByteSpan payload);

  Ref<HubConnection> _connection;
  LogWriter _logWriter;
};

}  // namespace Game
