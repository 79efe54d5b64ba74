#pragma once

#include "engine/rpc/service.h"
#include "shared/prelude.h"

namespace Shared {

/// The tags that players put on songs, and song search.
struct IMusicTagService : Service<IMusicTagService> {
  OPERATION(GetTagsAsync, Array<NullableString>(int musicId));
  OPERATION(ConfirmEditTagAsync, void());
  /// `oldTag` is absent for an empty slot. Answers the song's tags.
  OPERATION(EditTagAsync, Array<NullableString>(int musicId, NullableString oldTag, NullableString newTag));
  OPERATION(SearchMusicAsync, Array<int>(NullableString keyword));
  OPERATION(SearchMusicByTagAsync, Array<int>(NullableString tag));
  OPERATION(SearchTagAsync, Array<NullableString>(NullableString keyword));
};

}  // namespace Shared
