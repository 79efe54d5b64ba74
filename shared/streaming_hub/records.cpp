/*
 * Holds the record definitions for the two types that `multi_live_hub.h` declares with `RECORD`.
 */
#include "engine/serialization/record_definition.h"
#include "shared/streaming_hub/multi_live_hub.h"

namespace Shared {

DEFINE_RECORD(MultiLiveResult);
DEFINE_RECORD(MultiLiveSelectMusicInfo);

}  // namespace Shared
