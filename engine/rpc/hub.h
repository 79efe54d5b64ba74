#pragma once

#include <functional>

#include "engine/rpc/service.h"

/// Lists the methods of a hub's receiver interface, so that broadcasts can reach them by name.
///
///   struct ISyncHubReceiver {
///     virtual ~ISyncHubReceiver() = default;
///     virtual void OnJoin(int count) = 0;
///     virtual void OnLeave(std::int64_t userId, bool lost) = 0;
///     HUB_RECEIVER(ISyncHubReceiver, OnJoin, OnLeave);
///   };
///
///   struct ISyncHub : Hub<ISyncHub, ISyncHubReceiver> {
///     OPERATION(JoinAsync, int(NullableString groupName));
///   };
///
///   _hub = co_await ConnectHubAsync<ISyncHub>(channel, this);  // `this` is reference counted and a receiver.
///   const int count = co_await _hub.JoinAsync("finals");
#define HUB_RECEIVER(Name, ...)                           \
  template <class List>                                   \
  static void ListBroadcasts(List& list) {                \
    HUB_RESCAN(ENGINE_LIST_BROADCASTS(Name, __VA_ARGS__)) \
  }                                                       \
  static_assert(true)

/// The message with which a server calls a receiver's method: `BROADCAST(ISyncHubReceiver, OnJoin, count)`.
#define BROADCAST(Receiver, Method, ...) ::Engine::Detail::BroadcastWriter(#Method, &Receiver::Method)(__VA_ARGS__)

#define ENGINE_LIST_BROADCASTS(Name, Method, ...) \
  list(#Method, &Name::Method);                   \
  __VA_OPT__(ENGINE_LIST_BROADCASTS_AGAIN HUB_PARENTHESES(Name, __VA_ARGS__))
#define ENGINE_LIST_BROADCASTS_AGAIN() ENGINE_LIST_BROADCASTS
#define HUB_PARENTHESES ()
#define HUB_RESCAN(...) HUB_RESCAN16(HUB_RESCAN16(HUB_RESCAN16(__VA_ARGS__)))
#define HUB_RESCAN16(...) HUB_RESCAN4(HUB_RESCAN4(HUB_RESCAN4(HUB_RESCAN4(__VA_ARGS__))))
#define HUB_RESCAN4(...) HUB_RESCAN1(HUB_RESCAN1(HUB_RESCAN1(HUB_RESCAN1(__VA_ARGS__))))
#define HUB_RESCAN1(...) __VA_ARGS__

namespace Engine {

class RpcChannel;

/// What names a hub or receiver method on the wire: the 32-bit FNV-1a hash of its bare name.
constexpr int HubMethodId(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  return static_cast<int>(hash);
}

/// One open stream to a hub. Answers, broadcasts and the end of the stream reach the main thread in arrival order.
class HubConnection : public RpcInvoker {
 public:
  using BroadcastHandlers = Map<int, std::function<void(ByteSpan arguments)>>;

  static Task<Ref<HubConnection>> ConnectAsync(Ref<RpcChannel> channel, std::string hub, BroadcastHandlers broadcasts);

  /// Ends the stream and cancels the calls that still wait. Dropping the last reference does the same.
  virtual void Dispose() = 0;
  /// Completes when the stream has ended for any reason. Calls that were waiting have failed by then.
  virtual Task<> WaitForDisconnect() = 0;
  virtual bool IsConnected() const = 0;
};

/// Base of a hub's declaration. A client is a handle on one connection; a default one tests false.
template <class Self, class ReceiverInterface>
struct Hub {
  using Receiver = ReceiverInterface;

  explicit operator bool() const { return static_cast<bool>(Invoker); }
  bool IsConnected() const { return Invoker && Invoker->IsConnected(); }
  void Dispose() const { Invoker->Dispose(); }
  Task<> WaitForDisconnect() const { return Invoker->WaitForDisconnect(); }

  Ref<HubConnection> Invoker;
};

namespace Detail {

Bytes BroadcastMessage(int methodId, const Bytes& arguments);

template <class Receiver, class... Arguments>
auto BroadcastWriter(const char* name, void (Receiver::*)(Arguments...)) {
  return [name](const std::remove_cvref_t<Arguments>&... arguments) {
    return BroadcastMessage(HubMethodId(name), PackArguments(arguments...));
  };
}

template <class Receiver>
struct BroadcastBinder {
  template <class... Arguments>
  void operator()(const char* name, void (Receiver::*method)(Arguments...)) {
    Handlers.Add(HubMethodId(name), [target = Target, method](ByteSpan body) {
      const Ref<Receiver> receiver = target.Lock();
      if (!receiver) return;
      std::apply([&](auto&&... arguments) { ((*receiver).*method)(std::move(arguments)...); },
                 UnpackArguments<std::remove_cvref_t<Arguments>...>(body));
    });
  }

  Weak<Receiver> Target;
  HubConnection::BroadcastHandlers Handlers;
};

}  // namespace Detail

/// Opens a hub's stream, or fails with an `RpcException`. The receiver, which usually owns the hub, is held weakly.
template <class HubType>
Task<HubType> ConnectHubAsync(Ref<RpcChannel> channel, Weak<typename HubType::Receiver> receiver) {
  Detail::BroadcastBinder<typename HubType::Receiver> binder{receiver};
  HubType::Receiver::ListBroadcasts(binder);
  const auto connection = co_await HubConnection::ConnectAsync(channel, ServiceName(typeid(HubType)), binder.Handlers);
  co_return HubType{{connection}};
}

}  // namespace Engine
