#pragma once

#include "game/live/live_main_presenter.h"

namespace Tools {

class Driver;

/// Empty outside a live.
Engine::Ref<Game::LiveMainPresenter> CurrentLive();
/// Whether a live's music is playing, not yet over nor paused: its clock runs on with every frame.
bool IsLivePlaying();
/// Waits until a live's music has begun.
Engine::Ref<Game::LiveMainPresenter> RunningLive(Driver& driver);

}  // namespace Tools
