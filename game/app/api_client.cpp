#include "game/app/api_client.h"

#include "shared/consts/grpc_consts.h"

namespace Game {

void ApiClient::SetRootCertificates(std::string pem) { _rootCertificates = std::move(pem); }

Ref<RpcChannel> ApiClient::CreateChannel(const std::string& target, bool isApi) {
  return RpcChannel::Create(target, _rootCertificates,
                            isApi ? GrpcConsts::ApiChannelOptions() : GrpcConsts::RoomChannelOptions());
}

void ApiClient::SetMainChannel(Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters) {
  _channel = std::move(channel);
  _filters = std::move(filters);
}

Ref<RpcChannel> ApiClient::MainChannel() {
  if (!_channel) throw InvalidOperationError("A service was called before the main channel was opened.");
  return _channel;
}

}  // namespace Game
