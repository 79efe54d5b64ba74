#pragma once

#include "game/scaffold/background_module.h"

namespace Game {

/// The championship's own backdrop behind all of its screens: an arena in gold, lit up on the way to a live.
class ChampionshipBackgroundModule : public BackgroundModule {
  COMPONENT(ChampionshipBackgroundModule, BackgroundModule);
};

}  // namespace Game
