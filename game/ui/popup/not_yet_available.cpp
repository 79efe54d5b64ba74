#include "game/ui/popup/not_yet_available.h"

#include "engine/core/log.h"
#include "game/ui/popup/message.h"

namespace Game {

void NotYetAvailable(Upcoming feature) {
  Log::Info(Format("{0} is not available yet", ToString(feature)));
  ShowMessageAsync("準備中です。").Forget();
}

}  // namespace Game
