#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_master.h"
#include "shared/services/event_rave_service.h"

namespace DevServer {
namespace {

/// The audiences that a player has gathered in each rave event, by event id and then by the key that the event
/// counts them under. Raves add to it as they are played.
struct RaveAudiences : RefCounted {
  Map<int, Map<int, int>> Counts;
  RECORD(RaveAudiences, Counts);
};
DEFINE_RECORD(RaveAudiences);

}  // namespace

// The player's own counts in an event that the masters know; none until a rave of it has been played.
HANDLE(IEventRaveService, GetAllAudienceCountsAsync, int eventId) {
  Require(static_cast<bool>(EventMaster::GetOrDefault(eventId)), ApiStatusCode::DataError);
  return call.Me().Get<RaveAudiences>()->Counts.GetValueOrDefault(eventId);
}

}  // namespace DevServer
