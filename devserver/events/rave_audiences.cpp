#include "devserver/events/event_schedule.h"
#include "devserver/events/rave_players.h"
#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_master.h"

namespace DevServer {

DEFINE_RECORD(RaveAudiences);

// The player's own counts in an event that the masters know; none until a rave of it has been played.
HANDLE(IEventRaveService, GetAllAudienceCountsAsync, int eventId) {
  Require(static_cast<bool>(EventMaster::GetOrDefault(eventId)), ApiStatusCode::DataError);
  return call.Me().Get<RaveAudiences>()->Counts.GetValueOrDefault(eventId);
}

}  // namespace DevServer
