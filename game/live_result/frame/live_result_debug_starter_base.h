#pragma once

#include "game/app/modules/zvn_debug_starter.h"
#include "game/live/live_result_data.h"

namespace Game {

/// Opens a result scene alone, on the sample result of a rehearsal medley played with the player's main deck.
template <class T>
class LiveResultDebugStarterBase : public ZVNDebugStarter<T> {
  GENERIC_COMPONENT(LiveResultDebugStarterBase, (ZVNDebugStarter<T>));

 protected:
  Task<> InitializeAsync(Ref<T> scene) override { return scene->InitializeAsync(LiveResultData::CreateMock()); }
};

}  // namespace Game
