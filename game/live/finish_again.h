#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/network/kept_finish.h"
#include "game/app/network/unread_call.h"
#include "game/app/term_filter.h"
#include "game/live/solo_live_mode.h"
#include "shared/services/api_status_code.h"
#include "shared/services/call_bases.h"
#include "shared/services/live_finish.h"

namespace Game {

/// The play index that a live's start was given, asked again of `Service` with the token of the start whose answer was
/// read, marked as answered before: the server answers it from the record of that token alone, refusing it when it
/// holds none, and spends nothing again. `ask(service)` makes the start and `indexOf(answer)` reads the index of its
/// answer. None without a token, or when the answer cannot be had or its index cannot be right.
///
///   AskStartAgainAsync<IGradeService>(info.AnsweredStart.Token, [request](const auto& grades) {
///     return grades.StartAsync(request);
///   }, [](std::int64_t playId) { return playId; });
///
/// A refusal of the server is not told: the finish sent again without an index is refused as before and told once,
/// where a refusal such as 101 would have led to the title from over the live's end. One that never came is offered
/// the retry as every call is, and the retry carries the same token. With `keptFinish`, the method path of a finish
/// kept on the device beside its start, which asks it again after the next sign-in, a failure that may go otherwise
/// later (the server out of reach, busy, under maintenance, or the ask cut short) fails the ask as it failed: the
/// finish is not sent again under the index that was refused, and given up, while the server's play still waits for
/// it, but stays kept, as one unanswered.
template <class Service, class Ask, class IndexOf>
Task<std::optional<std::int64_t>> AskStartAgainAsync(std::string token, Ask ask, IndexOf indexOf,
                                                     std::string keptFinish = "") {
  if (token.empty()) co_return std::nullopt;
  const auto headed =
      WithHeaders(ApiClient::Create<Service>(), {{HeaderKeys::RequestToken, token}, {HeaderKeys::AnsweredBefore, "1"}});
  std::vector<int> refusals;
  for (const Shared::ApiStatusCode code : EnumValues<Shared::ApiStatusCode>()) refusals.push_back(ToInt(code));
  const Service service{{headed.Invoker->Handling(std::move(refusals))}};
  const auto answer = co_await ask(service).Settled();
  if (!answer.IsSucceeded()) {
    const auto* error = answer.template FailureAs<RpcException>();
    // Cut short, as by the way to the title, it never had its answer either.
    if (!keptFinish.empty() && (!error || KeptFinish::MayChange(*error))) {
      KeptFinish::AwaitsItsStart(keptFinish);
      answer.Result();
    }
    co_return std::nullopt;
  }
  const std::int64_t index = indexOf(answer.Result());
  if (!SoloLiveMode::CanBeRight(index)) co_return std::nullopt;
  co_return index;
}

/// The request, sent as MessagePack, of a call whose answer was read; none once no token is kept for it.
template <class Request>
Ref<Request> RequestOf(const UnreadCall& answered) {
  if (answered.Token.empty()) return nullptr;
  return MessagePack::Deserialize<Ref<Request>>(ToBytes(answered.Request));
}

/// A live's finish, which `finish(codes...)` sends handling the end of the event and `codes`. The server refuses with
/// `refusal` a finish for no play of its own, which may carry a play index that the start's answer had spoilt into
/// another that reads as right: the live was played, and what its start spent would be lost. `given()` asks the start
/// again for the index of the server's record, and the finish goes again with it; without one, or with the same, the
/// finish sent again is refused as before and put to the player as every refusal is. An ended event leaves the event.
///
///   FinishOrAgainAsync<Ref<LiveResult>>(request, ApiStatusCode::LiveAlreadyEnded,
///     [=](auto... codes) { return service.FinishAsync.Handling(TermEnded, codes...)(request); },
///     [=] { return AskStartAgainAsync<ILiveService>(...); });
template <class R, class Finish, class Given>
Task<R> FinishOrAgainAsync(Ref<Shared::LiveFinishRequest> request, Shared::ApiStatusCode refusal, Finish finish,
                           Given given, Ref<EventMaster> event = nullptr) {
  const auto finished = co_await finish(refusal);
  if (finished.Is(refusal)) {
    if (const std::optional<std::int64_t> index = co_await given()) request->PlayIdx = *index;
    if constexpr (std::is_void_v<R>) {
      co_await UnlessEventEndedAsync(finish(), event);
      co_return;
    } else {
      co_return co_await UnlessEventEndedAsync(finish(), event);
    }
  }
  if (finished.IsRefused()) co_await LeaveEndedEventAsync(event);
  if constexpr (!std::is_void_v<R>) co_return *finished;
}

}  // namespace Game
