#pragma once

#include "engine/rpc/service.h"
#include "shared/prelude.h"

namespace Shared::Services {

/// The tags that players put on songs, and song search.
struct IMusicTagService : Service<IMusicTagService> {
  OPERATION(GetTagsAsync, Array<String>(int musicId));
  OPERATION(ConfirmEditTagAsync, void());
  /// `oldTag` is absent for an empty slot. Answers the song's tags.
  OPERATION(EditTagAsync, Array<String>(int musicId, String oldTag, String newTag));
  OPERATION(SearchMusicAsync, Array<int>(String keyword));
  OPERATION(SearchMusicByTagAsync, Array<int>(String tag));
  OPERATION(SearchTagAsync, Array<String>(String keyword));
};

}  // namespace Shared::Services
