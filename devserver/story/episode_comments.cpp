#include "devserver/frame/handlers.h"
#include "game/masters/events/event_master.h"
#include "shared/services/episode_service.h"

namespace DevServer {

// The summary of every board of the asked kind. No one writes on the boards here, so each is empty; an event's story
// list still finds an entry for each of its events.
HANDLE(IEpisodeService, GetCommentInfoAsync, Ref<EpisodeCommentCommonRequest> request) {
  Require(static_cast<bool>(request), ApiStatusCode::BadRequest);
  Map<int, Ref<EpisodeCommentInfoResponse>> boards;
  if (request->Category == EpisodeCommentCategory::EventEpisode) {
    for (const auto& event : EventMaster::GetList()) {
      if (ToInt(event->EpisodeType) == request->SubCategory) boards.Set(event->Id, New<EpisodeCommentInfoResponse>());
    }
  }
  return boards;
}

}  // namespace DevServer
