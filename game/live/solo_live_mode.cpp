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
  info->AnsweredStart = info->UnreadStart;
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

Task<Ref<LiveResult>> SoloLiveMode::FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const {
  return FinishSoloAsync(std::move(info), std::move(request));
}

namespace {

/// The play index that the server gave the live's start, asked again with the start's token, which the server answers
/// from its record with nothing spent again; none without a token, or when the answer cannot be had or be right.
Task<std::optional<std::int64_t>> GivenPlayIdxAsync(Ref<LiveStartInfo> info) {
  if (info->AnsweredStart.Token.empty()) co_return std::nullopt;
  const auto service =
      WithHeaders(ApiClient::Create<ILiveService>(), {{HeaderKeys::RequestToken, info->AnsweredStart.Token}});
  const auto answer = co_await service.StartSoloLiveAsync(info).Settled();
  if (!answer.IsSucceeded() || !answer.Result() || !SoloLiveMode::CanBeRight(*answer.Result())) co_return std::nullopt;
  co_return answer.Result()->PlayIdx;
}

}  // namespace

// A finish that the server refuses as of no live open may carry a play index that the start's answer had spoilt into
// another that reads as right: the live was played, and what its start spent would be lost. The index that the server
// gave is asked again; with another, the finish is the live's own. Else the refusal stands, put to the player as every
// refusal is by the finish sent again, which the server refuses as before.
Task<Ref<LiveResult>> SoloLiveMode::FinishSoloAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request,
                                                    Ref<EventMaster> event) {
  const auto service = ApiClient::Create<ILiveService>();
  const auto finished = co_await service.FinishAsync.Handling(TermEnded, ApiStatusCode::LiveAlreadyEnded)(request);
  if (finished.Is(ApiStatusCode::LiveAlreadyEnded)) {
    if (const auto given = co_await GivenPlayIdxAsync(info)) request->PlayIdx = *given;
    co_return co_await UnlessEventEndedAsync(service.FinishAsync.Handling(TermEnded)(request), event);
  }
  if (finished.IsRefused()) co_await LeaveEndedEventAsync(event);
  co_return *finished;
}

}  // namespace Game
