/*
 * Swaps in fresh replay subjects, since picks already buffered would otherwise reach later
 * subscribers.
 */
#include "shared/streaming_hub/multi_live_hub_receiver.h"

namespace Shared {

void MultiLiveHubReceiver::Reset() {
  _onSelectDifficulty = std::make_unique<ReplaySubject<DifficultyChoice>>(SIZE_MAX);
  _onSelectMusic = std::make_unique<ReplaySubject<MultiLiveSelectMusicInfo>>(SIZE_MAX);
}

}  // namespace Shared
