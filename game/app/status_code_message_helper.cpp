#include "game/app/status_code_message_helper.h"

#include "engine/rpc/rpc_exception.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/services/api_status_code.h"

namespace Game {

std::string StatusCodeMessageHelper::GetMessage(int statusCode) {
  // A call whose answer did not come in time failed on the way, as one that found no server did.
  if (statusCode == RpcStatus::Unavailable || statusCode == RpcStatus::DeadlineExceeded) {
    return DefinedGameTextType::ServerConnectionFailed;
  }
  const auto apiStatus = static_cast<ApiStatusCode>(statusCode);
  if (statusCode == RpcStatus::Internal || !IsDefined(apiStatus)) return DefinedGameTextType::ServerErrorOccurred;
  return DisplayName(apiStatus);
}

}  // namespace Game
