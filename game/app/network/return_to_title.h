#pragma once

#include <string>

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

/// Closes every popup and the loading overlay, and starts loading the title.
void ReturnToTitle();
/// The same, and the title deletes every download once it is open, so that the next start fetches them anew.
void ReturnToTitleClearingCache();
/// Whether the title has been asked to; asking again needs another return.
bool TakeCacheClearRequest();
/// From then until the title has opened.
bool IsReturningToTitle();
/// Cancelled by the next `ReturnToTitle`, for work that would otherwise go on asking questions there.
CancellationToken UntilReturnToTitle();

/// Asks whether to go on, even while input is blocked. A player who would rather return to the title has to confirm
/// that; the title is then loaded and the task is cancelled.
Task<> ContinueOrReturnToTitleAsync(std::string title, std::string message, std::string continueCaption);

}  // namespace Game
