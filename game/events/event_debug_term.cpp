/*
 * Finds an event for a developers' starter, runs the opening on it and undoes a clock shift
 * whether the opening ends well or throws.
 */
#include "game/events/event_debug_term.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "game/app/api_client.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "shared/services/debug_service.h"

namespace Game {

Task<> OpenWithEventInTermAsync(EventType type, std::function<Task<>(Ref<EventMaster>)> open) {
  const auto isOfType = [type](const Ref<EventMaster>& event) { return event->Type == type; };
  auto event = EventMaster::FirstOrDefault([&](const auto& e) { return isOfType(e) && e->IsValidTerm(); });
  std::optional<DateTime> shiftedFrom;
  if (!event) {
    // The earliest start is taken, and a type without events throws before the clock is touched.
    event = EventMaster::Where(isOfType).OrderBy([](const auto& e) { return e->StartDate; }).FirstOrDefault();
    if (!event) throw std::runtime_error("no event of the type is in the masters");
    shiftedFrom = DateTimeHelper::Now();
    co_await ApiClient::Create<IDebugService>().UpdateTimeShiftAsync(event->StartDate + TimeSpan(1, 0, 0));
  }
  std::exception_ptr failure;
  try {
    co_await open(event);
  } catch (...) {
    // A coroutine can't await inside a catch block, so the exception is kept here and thrown on
    // after the clock's call.
    failure = std::current_exception();
  }
  if (shiftedFrom) co_await ApiClient::Create<IDebugService>().UpdateTimeShiftAsync(*shiftedFrom);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Game
