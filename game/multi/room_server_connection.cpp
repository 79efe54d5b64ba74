/*
 * Keeps one room stay's channel and hub client, with _closed as a one-way flag that turns away
 * clients arriving late.
 */
#include "game/multi/room_server_connection.h"

#include "engine/rpc/rpc_channel.h"
#include "game/app/api_client.h"
#include "game/app/network/addresses.h"
#include "game/app/network/error_handling_filter.h"

namespace Game {

Task<> RoomServerConnection::OpenAsync(std::string address) {
  if (!IsServerAddress(address)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a room server's address");
  _channel = ApiClient::CreateChannel(address, false);
}

void RoomServerConnection::Hold(Ref<HubConnection> client) {
  if (_closed) {
    client->Dispose();
    throw OperationCanceled();
  }
  _client = std::move(client);
}

void RoomServerConnection::Close() {
  // The flag goes up before anything is disposed, so IsLost is already false when the stream ends.
  if (std::exchange(_closed, true)) return;
  if (_client) _client->Dispose();
  if (_channel) _channel->Shutdown();
}

}  // namespace Game
