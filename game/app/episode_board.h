#pragma once

#include "game/masters/fwd.h"
#include "shared/services/episode_service.h"

namespace Game {

/// The address of an episode's board, which every comment call names. A unit's board covers its whole season, an
/// event's the whole event.
class ContentsReviewHelper {
 public:
  /// Fails, as the master tables do, when a row that the key is read from is missing.
  static Ref<Shared::EpisodeCommentCommonRequest> GetEpisodeCommentCommonRequestData(const EpisodeMaster& episode);
  static int GetTargetId(const EpisodeMaster& episode);
  static Shared::EpisodeCommentCategory CategoryToRequest(EpisodeCategory category);
};

}  // namespace Game
