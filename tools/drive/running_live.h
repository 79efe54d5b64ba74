#pragma once

#include "game/live/live_main_presenter.h"

namespace Tools {

class Driver;

/// Waits until a live's music has begun.
Engine::Ref<Game::LiveMainPresenter> RunningLive(Driver& driver);

}  // namespace Tools
