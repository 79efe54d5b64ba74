#pragma once

#include <functional>

#include "game/prelude.h"
#include "shared/enums/event_enums.h"

namespace Game {

struct EventMaster;

/// For the developers' starters of an event's screens: runs `open` with the first event of the type within its term.
/// When none is, the development server's clock is moved an hour into the first of them for the run, and put back
/// once the scene is filled, so that the scenes opened after it see the day they expect.
Task<> OpenWithEventInTermAsync(EventType type, std::function<Task<>(Ref<EventMaster>)> open);

}  // namespace Game
