// The sample events follow one another on the server's clock. `event-term` moves the clock into a term of one of them,
// so that a journey walks an event from its opening to its close in a few steps.

#include "devserver/events/event_schedule.h"

#include "devserver/frame/handlers.h"
#include "engine/core/format.h"

namespace DevServer {
namespace {

/// How far into a term the clock lands: far enough that a live started then still finishes inside it.
const TimeSpan IntoTerm(0, 1, 0);

const Map<std::string, EventTerm>& TermNames() {
  static const Map<std::string, EventTerm> names = {{"opening", EventTerm::Opening},
                                                    {"counting", EventTerm::Counting},
                                                    {"result", EventTerm::Result},
                                                    {"closed", EventTerm::Closed}};
  return names;
}

std::string NameOf(EventTerm term) {
  for (const auto& [name, value] : TermNames())
    if (value == term) return name;
  return "not-yet";
}

DateTime StartOf(const EventMaster& event, EventTerm term) {
  switch (term) {
    case EventTerm::NotYet:
    case EventTerm::Opening: return event.StartDate;
    case EventTerm::Counting: return event.ReceptionCloseDate;
    case EventTerm::Result: return event.ResultAnnouncementDate;
    case EventTerm::Closed: return event.EndDate + TimeSpan(0, 0, 1);
  }
  return event.StartDate;
}

/// The event that a command without an id is about: the current one, else the next to begin.
Ref<EventMaster> EventOfCommand(const Call& call) {
  if (const auto current = CurrentEvent(call)) return current;
  return EventMaster::GetList()
      .Where([&](const auto& event) { return event->StartDate > call.Now(); })
      .OrderBy([](const auto& event) { return event->StartDate; })
      .FirstOrDefault();
}

/// The event that a command names by its id, or by its type (Bingo, Raid...): the first of that type that has not
/// closed, else the last of it.
Ref<EventMaster> EventNamed(const Call& call, const std::string& name) {
  if (const auto id = TryParseInt(name)) return EventMaster::GetOrDefault(*id);
  const auto type = ParseEnum<EventType>(name, /*ignoreCase=*/true);
  if (!type) return nullptr;
  const auto ofType = EventMaster::GetList()
                          .Where([&](const auto& event) { return event->Type == *type; })
                          .OrderBy([](const auto& event) { return event->StartDate; });
  const auto open = ofType.FirstOrDefault([&](const auto& event) { return TermAt(*event, call.Now()) != EventTerm::Closed; });
  return open ? open : ofType.LastOrDefault();
}

}  // namespace

EventTerm TermAt(const EventMaster& event, DateTime now) {
  if (now < event.StartDate) return EventTerm::NotYet;
  if (now < event.ReceptionCloseDate) return EventTerm::Opening;
  if (now < event.ResultAnnouncementDate) return EventTerm::Counting;
  if (now <= event.EndDate) return EventTerm::Result;
  return EventTerm::Closed;
}

Ref<EventMaster> CurrentEvent(const Call& call) {
  return EventMaster::GetList().LastOrDefault([&](const auto& event) {
    const EventTerm term = TermAt(*event, call.Now());
    return term != EventTerm::NotYet && term != EventTerm::Closed;
  });
}

Ref<EventMaster> EventInTerm(const Call& call, int eventId) {
  const auto event = EventMaster::GetOrDefault(eventId);
  Require(event != nullptr, ApiStatusCode::DataError);
  const EventTerm term = TermAt(*event, call.Now());
  Require(term != EventTerm::NotYet && term != EventTerm::Closed, ApiStatusCode::TermsNotValid);
  return event;
}

int DailyRankingDay(const EventMaster& event, DateTime now) {
  return std::max(1, (now.Date() - event.StartDate.Date()).Days() + 1);
}

CONTROL_COMMAND(MoveToEventTerm,
                "event-term [EVENT_ID|EVENT_TYPE] opening|last-hour|counting|result|closed|next (last-hour: the last "
                "hour of entry, on the day that entry closes)") {
  Require(arguments.Any());
  const bool hasId = arguments.Count() > 1;
  const Ref<EventMaster> event = hasId ? EventNamed(call, arguments[0]) : EventOfCommand(call);
  if (!event) throw ArgumentError(hasId ? "No event is named " + arguments[0] + "." : "No event is left to come.");

  const std::string& word = arguments.Last();
  if (word == "last-hour") {
    call.SetClock(std::max(event->StartDate, event->ReceptionCloseDate - TimeSpan(1, 0, 0)));
    return Format("{0} {1} {2}", event->Id, NameOf(TermAt(*event, call.Now())), call.Now().ToString("s"));
  }
  EventTerm term{};
  if (word == "next") {
    const EventTerm now = TermAt(*event, call.Now());
    term = now == EventTerm::Closed ? EventTerm::Closed : static_cast<EventTerm>(static_cast<int>(now) + 1);
  } else if (const auto* named = TermNames().Find(word)) {
    term = *named;
  } else {
    throw ArgumentError(word + " is no term; say opening, last-hour, counting, result, closed or next.");
  }
  call.SetClock(StartOf(*event, term) + (term == EventTerm::Closed ? TimeSpan() : IntoTerm));
  return Format("{0} {1} {2}", event->Id, NameOf(term), call.Now().ToString("s"));
}

CONTROL_COMMAND(ListEvents, "events") {
  Array<std::string> lines;
  for (const auto& event : EventMaster::GetList()) {
    lines.Add(Format("{0} {1} {2} {3}..{4}", event->Id, ToString(event->Type), NameOf(TermAt(*event, call.Now())),
                     event->StartDate.ToString("s"), event->EndDate.ToString("s")));
  }
  return Join("\n", lines);
}

}  // namespace DevServer
