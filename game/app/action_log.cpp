/*
 * Sends action logs to the server; entering the diamond shop is logged with its source's number as
 * the id.
 */
#include "game/app/action_log.h"

#include "game/app/api_client.h"

namespace Game {

Task<> ActionLog::SendAsync(ActionLogType type, int64_t id) {
  return ApiClient::Create<ISystemService>().SendActionLogAsync(type, id);
}

Task<> ActionLog::SendAsync(EnterDiamondShopSource source) {
  return SendAsync(ActionLogType::EnterDiamondShop, ToInt(source));
}

}  // namespace Game
