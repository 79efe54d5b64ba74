#include "game/live/solo_live_mode.h"

#include <limits>

#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/term_filter.h"
#include "game/live/live_start_info.h"
#include "shared/services/call_bases.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {

// A start whose answer came spoilt or never came may have taken its voltage and items; the server gives the voltage
// back when the next start replaces the live, but not the items.
Task<std::int64_t> SoloLiveMode::StartAsync(Ref<LiveStartInfo> info) const {
  const std::string request(AsText(MessagePack::Serialize(Ref<LiveStartRequest>(info))));
  const auto service =
      WithHeaders(ApiClient::Create<ILiveService>(), {{HeaderKeys::RequestToken, info->UnreadStart.TokenFor(request)}});
  const auto answer = co_await UnlessEventEndedAsync(service.StartSoloLiveAsync.Handling(TermEnded)(info));
  if (!CanBeRight(*answer)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a live's start");
  info->UnreadStart.Read();
  Player::UpdateStocks(answer->AffectedStocks);
  Player::UpdateStamina(answer);
  co_return answer->PlayIdx;
}

bool SoloLiveMode::CanBeRight(std::int64_t playId) {
  return playId > 0 && playId != std::numeric_limits<std::int64_t>::max();
}

bool SoloLiveMode::CanBeRight(const LiveStartResponse& answer) {
  if (!CanBeRight(answer.PlayIdx)) return false;
  for (const auto& [stockId, amount] : answer.AffectedStocks) {
    if (amount < 0 || amount == std::numeric_limits<int>::max()) return false;
  }
  return true;
}

Task<Ref<LiveResult>> SoloLiveMode::FinishAsync(Ref<LiveStartInfo>, Ref<LiveFinishRequest> request) const {
  return UnlessEventEndedAsync(ApiClient::Create<ILiveService>().FinishAsync.Handling(TermEnded)(request));
}

}  // namespace Game
