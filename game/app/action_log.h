#pragma once

#include "game/prelude.h"
#include "shared/services/system_service.h"

namespace Game {

/// Tells the server's usage statistics what the player has done. Senders do not wait for it:
///
///   ActionLog::SendAsync(ActionLogType::Information, notice->Id).Forget();
class ActionLog {
 public:
  static Task<> SendAsync(ActionLogType type, int64_t id);
  static Task<> SendAsync(EnterDiamondShopSource source);
};

}  // namespace Game
