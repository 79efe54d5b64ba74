#pragma once

#include <string>
#include <vector>

#include "engine/rpc/rpc_client.h"
#include "game/prelude.h"

namespace Shared {
struct DeviceRequest;
struct InitializeResponse;
}  // namespace Shared

namespace Game {

/// The game's one road to its servers.
class ApiClient {
 public:
  /// Asks the init server where the others are, shows its notice, opens the main channel and makes a new revision
  /// manager. The title runs it each time it opens.
  static Task<> InitializeAsync(std::function<void()> onAnswered = {});
  /// Pings unless an answer has named the data revision, without which no file can be fetched.
  static Task<> EnsureRevisionAsync();
  /// Empty until the init server has answered.
  static Ref<Shared::InitializeResponse> InitializeResponse();
  static Ref<Shared::DeviceRequest> DeviceRequest();

  /// The authorities that every later channel trusts, as PEM text.
  static void SetRootCertificates(std::string pem);
  /// A channel to "host:port", kept alive as the main server's or as a room's.
  static Ref<RpcChannel> CreateChannel(const std::string& target, bool isApi);
  /// Sends the calls of all later clients through `filters`, the outermost first, and over `channel`.
  static void SetMainChannel(Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters);

  /// A call of `methodPath` ("IService/Operation") made again through the filters with its serialized arguments and
  /// its request token, as one kept on the device is after a sign-in; the refusals `handled` are left to the caller.
  /// Answers the call's serialized result. `isAnsweredBefore` asks the server for the answer that it gave that token
  /// alone, which it refuses when it holds none, as for a live's start asked again.
  static Task<Bytes> SendAgainAsync(std::string methodPath, Bytes arguments, std::string token,
                                    std::vector<int> handled, bool isAnsweredBefore = false);

  /// The client of a service on the main channel. It is cheap, so ask for one each time.
  template <class ServiceType>
  static ServiceType Create() {
    return CreateClient<ServiceType>(MainChannel(), _filters);
  }

 private:
  static Ref<RpcChannel> MainChannel();

  static inline std::string _rootCertificates;
  static inline Ref<RpcChannel> _channel;
  static inline Array<Ref<ClientFilter>> _filters;
};

}  // namespace Game
