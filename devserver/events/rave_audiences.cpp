#include "devserver/events/event_schedule.h"
#include "devserver/events/rave_players.h"
#include "devserver/frame/handlers.h"
#include "engine/core/strings.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_master.h"

namespace DevServer {

DEFINE_RECORD(RaveAudiences);

// The player's own counts in an event that the masters know; none until a rave of it has been played.
HANDLE(IEventRaveService, GetAllAudienceCountsAsync, int eventId) {
  Require(static_cast<bool>(EventMaster::GetOrDefault(eventId)), ApiStatusCode::DataError);
  return call.Me().Get<RaveAudiences>()->Counts.GetValueOrDefault(eventId);
}

// The player's audience in one club of the current rave event, read or set, for journeys that start further on.
CONTROL_COMMAND(SetRaveAudience, "rave-audience CLUB_ID [COUNT]") {
  Require(arguments.Any());
  const auto event = CurrentEvent(call);
  if (!event || event->Type != EventType::Rave) throw ArgumentError("No rave event is on.");
  auto& counts = call.LastSignedIn().Get<RaveAudiences>()->Counts.GetOrAdd(event->Id);
  const int clubId = ParseInt(arguments[0]);
  if (arguments.HasIndex(1)) counts.Set(clubId, ParseInt(arguments[1]));
  return std::to_string(counts.GetValueOrDefault(clubId));
}

}  // namespace DevServer
