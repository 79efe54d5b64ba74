#pragma once

#include "engine/async/task.h"
#include "engine/reactive/observable.h"
#include "engine/rpc/service.h"
#include "game/masters/events/event_master.h"
#include "shared/services/api_status_code.h"

namespace Game {

/// Whether an action may go ahead. If not, it tells the player so (by default that the event has ended) and then runs
/// `onInvalid`, if there is one.
bool AdmitOrExplain(bool isOpen, const std::function<void()>& onInvalid, const std::optional<std::string>& message);

/// What tells the player that an event is over; while its points are counted, also that the results will come.
std::string EventEndedMessage(const Ref<EventMaster>& event = nullptr);

/// For a call that the server refused because the event is over: says so, goes home unless the player is there, and
/// ends the flow that met it as cancelled. Every event screen meets the end of its event here.
Task<> LeaveEndedEventAsync(Ref<EventMaster> event = nullptr);

/// The result of a call that counts for an event, or `LeaveEndedEventAsync` when the server says the event is over:
///
///   const auto answer = co_await UnlessEventEndedAsync(service.StartAsync.Handling(TermEnded)(request));
inline constexpr auto TermEnded = Shared::ApiStatusCode::TermsNotValid;
template <class R>
Task<R> UnlessEventEndedAsync(Task<Answer<R, Shared::ApiStatusCode>> call, Ref<EventMaster> event = nullptr) {
  const auto answer = co_await call;
  if (answer.IsRefused()) co_await LeaveEndedEventAsync(event);
  if constexpr (!std::is_void_v<R>) co_return *answer;
}

/// Drops whatever arrives while the event is out of term, with a message. Without an event everything passes.
///
///   TermFilter(_playButton->OnClick(), event).Subscribe(this, [this] { return PlayAsync(); });
template <class T>
[[nodiscard]] Observable<T> TermFilter(const Observable<T>& source, Ref<EventMaster> event,
                                       std::function<void()> onInvalid = {},
                                       std::optional<std::string> message = std::nullopt) {
  return source.Where([=] { return AdmitOrExplain(!event || event->IsValidTerm(), onInvalid, message); });
}

/// The same, but only while the event is open for play.
template <class T>
[[nodiscard]] Observable<T> PointAggregateTermFilter(const Observable<T>& source, Ref<EventMaster> event,
                                                     std::function<void()> onInvalid = {},
                                                     std::optional<std::string> message = std::nullopt) {
  return source.Where([=] { return AdmitOrExplain(!event || event->IsOpeningTerm(), onInvalid, message); });
}

}  // namespace Game
