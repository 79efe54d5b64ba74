#include "game/live/solo_live_mode.h"

#include <limits>

#include "engine/rpc/rpc_exception.h"
#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player.h"
#include "game/app/player_updates.h"
#include "game/app/term_filter.h"
#include "game/live/finish_again.h"
#include "game/live/live_start_info.h"
#include "game/live/spent_holdings.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/items/stock_master.h"
#include "shared/services/call_bases.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {

namespace {

/// The start's answer, failing as one that came spoilt when it cannot be right.
template <class Service>
Task<Ref<LiveStartResponse>> ReadStartAsync(Service service, Ref<LiveStartInfo> info) {
  const auto answer = co_await UnlessEventEndedAsync(service.StartSoloLiveAsync.Handling(TermEnded)(info));
  if (!SoloLiveMode::CanBeRight(*answer)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a live's start");
  co_return answer;
}

}  // namespace

// A start whose answer came spoilt or never came may have taken the event's items, which stay spent; a live's voltage
// is only taken by its counted finish (a growth battle's by its start). The player's record is read again after a
// spoilt answer, so that the screens that the player goes back to show what the server holds; one that never came is
// asked again with its token, or the title reads the record anew.
Task<std::int64_t> SoloLiveMode::StartAsync(Ref<LiveStartInfo> info) const {
  const std::string request(AsText(MessagePack::Serialize(Ref<LiveStartRequest>(info))));
  const bool isAskedAgain = !info->UnreadStart.Token.empty() && info->UnreadStart.Request == request;
  const auto service =
      WithHeaders(ApiClient::Create<ILiveService>(), {{HeaderKeys::RequestToken, info->UnreadStart.TokenFor(request)}});
  const Holdings asked = Holdings::Now();
  const auto started = co_await ReadStartAsync(service, info).Settled();
  const auto* failure = started.FailureAs<RpcException>();
  if (failure && failure->Is(RpcStatus::DataLoss)) {
    // A spoilt answer came after the start had spent them: the player's record read again shows what the server holds,
    // and what it spent, which the same start asked again no longer shows.
    [[maybe_unused]] const auto read = co_await Player::InitializeAsync().Settled();
    info->Spent = Holdings::Now().SpentSince(asked);
  }
  const Ref<LiveStartResponse> answer = started.Result();
  info->AnsweredStart = info->UnreadStart;
  info->UnreadStart.Read();
  const Holdings before = Holdings::Now();
  Player::UpdateStocks(answer->AffectedStocks);
  Player::UpdateStamina(answer);
  std::string spent = Holdings::Now().SpentSince(before);
  // An answer spoilt into figures that read as right may show nothing spent: the event's items that the request
  // names are what the server spends, or it refuses the start.
  if (spent.empty()) spent = SpentByRequest(*info);
  if (!isAskedAgain || !spent.empty()) info->Spent = spent;
  co_return answer->PlayIdx;
}

std::string SoloLiveMode::SpentByRequest(const LiveStartInfo& info) {
  if (info.BoostUseCount <= 0) return "";
  const auto aggregation = EventAggregationBaseMaster::GetOrDefault(info.EventAggregationId());
  const auto cost = aggregation ? GetStockInfo(*aggregation) : nullptr;
  return cost && cost->StockMaster ? Holdings::Named(cost->StockMaster->Id, info.BoostUseCount) : "";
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

std::int64_t SoloLiveMode::PlayIdxIfRight(const Ref<LiveStartResponse>& answer) {
  return answer && CanBeRight(*answer) ? answer->PlayIdx : 0;
}

Task<std::optional<std::int64_t>> SoloLiveMode::IndexOrRecordReadAsync(Task<std::optional<std::int64_t>> askedAgain) {
  const std::optional<std::int64_t> index = co_await askedAgain;
  if (!index) {
    [[maybe_unused]] const auto read = co_await Player::InitializeAsync().Settled();
  }
  co_return index;
}

Task<Ref<LiveResult>> SoloLiveMode::FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const {
  return FinishSoloAsync(std::move(info), std::move(request));
}

std::optional<PackedCall> SoloLiveMode::FinishCall(const LiveStartInfo&, const Ref<LiveFinishRequest>& request) const {
  return ApiClient::Create<ILiveService>().FinishAsync.Packed(request);
}

// As `FinishSoloAsync` asks it: the live's own start request. A mode of another service's start pairs it with another
// service's finish, which the kept finish does not ask it for.
std::optional<PackedCall> SoloLiveMode::StartAgainCall(const LiveStartInfo& info) const {
  if (info.AnsweredStart.Token.empty()) return std::nullopt;
  const Ref<LiveStartRequest> start(const_cast<LiveStartInfo*>(&info));
  return ApiClient::Create<ILiveService>().StartSoloLiveAsync.Packed(start);
}

// A finish that the server refuses as of no live open may carry a play index that the start's answer had spoilt into
// another that reads as right; the start asked again with its token gives the index of the server's record, and the
// stocks and voltage that it holds, which the player's record read again gives when the start cannot be asked.
Task<Ref<LiveResult>> SoloLiveMode::FinishSoloAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request,
                                                    Ref<EventMaster> event) {
  const auto service = ApiClient::Create<ILiveService>();
  const auto finish = FinishOrAgainAsync<Ref<LiveResult>>(
      request, ApiStatusCode::LiveAlreadyEnded,
      [service, request](auto... codes) { return service.FinishAsync.Handling(TermEnded, codes...)(request); },
      [info] {
        return IndexOrRecordReadAsync(AskStartAgainAsync<ILiveService>(
            info->AnsweredStart.Token, [info](const ILiveService& lives) { return lives.StartSoloLiveAsync(info); },
            [](const Ref<LiveStartResponse>& answer) {
              // The server's record holds what the start spent, where the spoilt answer may have named other stocks.
              const std::int64_t index = PlayIdxIfRight(answer);
              if (index) {
                Player::UpdateStocks(answer->AffectedStocks);
                Player::UpdateStamina(answer);
              }
              return index;
            },
            "ILiveService/FinishAsync"));
      },
      std::move(event));
  const auto finished = co_await finish.Settled();
  co_await ReadBackIfShortOfVoltageAsync(finished);
  co_return finished.Result();
}

Task<> SoloLiveMode::ReadBackIfShortOfVoltageAsync(Task<Ref<LiveResult>> finished) {
  const auto* error = finished.FailureAs<RpcException>();
  if (!error || !error->Is(ApiStatusCode::ValueNotEnough)) co_return;
  [[maybe_unused]] const auto read = co_await Player::InitializeAsync().Settled();
}

}  // namespace Game
