#include "game/app/status_code_message_helper.h"

#include "engine/rpc/rpc_exception.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/services/api_status_code.h"

namespace Game {

std::string StatusCodeMessageHelper::GetMessage(int statusCode) {
  // A call whose answer did not come in time failed on the way, as one that found no server did.
  if (statusCode == RpcStatus::Unavailable || statusCode == RpcStatus::DeadlineExceeded) {
    return GameText::ServerConnectionFailed;
  }
  // A status without words of its own is shown as what it is to the player, not by its identifier.
  if (!HasOwnMessage(statusCode)) return GameText::ServerErrorOccurred;
  return DescribeEnum(ApiStatusCode()).Find(statusCode)->DisplayName;
}

bool StatusCodeMessageHelper::HasOwnMessage(int statusCode) {
  const auto* member = DescribeEnum(ApiStatusCode()).Find(statusCode);
  return statusCode != RpcStatus::Internal && member && member->DisplayName;
}

}  // namespace Game
