#include "game/ui/popup/not_yet_available.h"

#include "engine/core/log.h"
#include "game/ui/popup/message.h"

namespace Game {
namespace Upcoming {

// The features that are waited for. A feature that lands takes its line off, and the link names what still waits.
// None waits now.

}  // namespace Upcoming

void NotYetAvailable(const UpcomingFeature& feature) {
  Log::Info(Format("{0} is not available yet", feature.Name));
  ShowMessageAsync("準備中です。").Forget();
}

}  // namespace Game
