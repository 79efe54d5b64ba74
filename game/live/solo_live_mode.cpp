#include "game/live/solo_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/player_updates.h"
#include "game/app/term_filter.h"
#include "game/live/live_start_info.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {

Task<std::int64_t> SoloLiveMode::StartAsync(Ref<LiveStartInfo> info) const {
  const auto answer =
      co_await UnlessEventEndedAsync(ApiClient::Create<ILiveService>().StartSoloLiveAsync.Handling(TermEnded)(info));
  Player::UpdateStocks(answer->AffectedStocks);
  Player::UpdateStamina(answer);
  co_return answer->PlayIdx;
}

Task<Ref<LiveResult>> SoloLiveMode::FinishAsync(Ref<LiveStartInfo>, Ref<LiveFinishRequest> request) const {
  return UnlessEventEndedAsync(ApiClient::Create<ILiveService>().FinishAsync.Handling(TermEnded)(request));
}

}  // namespace Game
