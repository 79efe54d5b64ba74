#pragma once

#include "game/live/live_main_presenter.h"

namespace Tools {

class Driver;

/// Empty outside a live.
Engine::Ref<Game::LiveMainPresenter> CurrentLive();
/// Waits until a live's music has begun.
Engine::Ref<Game::LiveMainPresenter> RunningLive(Driver& driver);

}  // namespace Tools
