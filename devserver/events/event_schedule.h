#pragma once

#include "devserver/frame/call.h"
#include "game/masters/events/event_master.h"

namespace DevServer {

/// The terms that an event passes through on the server's clock, in order.
enum class EventTerm { NotYet, Opening, Counting, Result, Closed };

EventTerm TermAt(const EventMaster& event, DateTime now);

/// The event in term now; of overlapping events the later row wins, as the client reads it.
Ref<EventMaster> CurrentEvent(const Call& call);

/// The event of a call about one event, refused as `TermsNotValid` outside its whole term.
Ref<EventMaster> EventInTerm(const Call& call, int eventId);

/// The day of an event's daily ranking that `now` falls on, counted from 1.
int DailyRankingDay(const EventMaster& event, DateTime now);

}  // namespace DevServer
