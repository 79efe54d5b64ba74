#pragma once

#include "engine/async/task.h"
#include "engine/reactive/observable.h"
#include "game/masters/events/event_master.h"

namespace Game {

/// Whether an action may go ahead. If not, it tells the player so (by default that the event has ended) and then runs
/// `onInvalid`, if there is one.
bool AdmitOrExplain(bool isOpen, const std::function<void()>& onInvalid, const std::optional<std::string>& message);

/// For a call that the server refused because the event is over: says so, and goes home.
///
///   if (IsRefused(start, ApiStatusCode::TermsNotValid)) co_await LeaveEndedEventAsync();
Task<> LeaveEndedEventAsync();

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
