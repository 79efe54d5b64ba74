#pragma once

#include "game/multi/streaming_logging_interceptor.h"
#include "game/prelude.h"

namespace Game {

/// The connection of one stay in a room, whichever hub the room speaks: the channel to the room server that matching
/// named, the hub's client over it with its calls logged, and whether the end of its stream is a loss to tell. The
/// multiplayer room's holder and the DJ simulator's room scenes each keep theirs in one. Closed, as what holds it goes,
/// it ends the stream and the channel, and the end that this wakes is no loss.
class RoomServerConnection : public RefCounted {
 public:
  ~RoomServerConnection() override { Close(); }

  /// A channel to the room server at that address. One that is none to dial, as a damaged answer may name, is refused
  /// as such.
  Task<> OpenAsync(std::string address);
  /// Connects a client of the hub over the open channel, its broadcasts going to `receiver`, and holds it in place of
  /// the one before. When the connection was closed meanwhile, the new client is let go and the caller cancelled.
  template <class HubType>
  Task<HubType> ConnectAsync(Weak<typename HubType::Receiver> receiver) {
    const HubType client =
        co_await StreamingLoggingInterceptor::ConnectAsync<HubType>(_channel, std::move(receiver), {});
    Hold(client.Invoker);
    co_return client;
  }
  /// Holds a client whose stream is open already, in place of the one before; closed, lets it go and cancels.
  void Hold(Ref<HubConnection> client);

  /// Whether the end of that client's stream is a loss for the stay: the connection is not closed, and holds that
  /// client still.
  template <class HubType>
  bool IsLost(const HubType& client) const {
    return !_closed && client.Invoker && client.Invoker == _client;
  }
  bool IsClosed() const { return _closed; }
  /// Ends the stream and the channel, neither awaited. Done twice, the second does nothing.
  void Close();

 private:
  Ref<RpcChannel> _channel;
  Ref<HubConnection> _client;
  bool _closed = false;
};

}  // namespace Game
