#pragma once

#include <functional>
#include "game/prelude.h"

namespace Game {

/// Queues work that play needs and the opening does not, to be done a little each frame while the live opens, so that
/// neither the change of scene nor the opening animation waits for it, and whatever is left as the song begins.
void DoBeforePlay(std::function<void()> work);
/// From now on does queued work for under a millisecond a frame, as long as `owner` lives.
void DoQueuedWorkOverFrames(const Ref<Object>& owner);
/// Does all queued work at once.
void DoQueuedWork();

}  // namespace Game
