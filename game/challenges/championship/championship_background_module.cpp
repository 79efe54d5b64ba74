/*
 * Registers the championship's backdrop, which adds nothing to its base class here.
 */
#include "game/challenges/championship/championship_background_module.h"

namespace Game {

REGISTER(ChampionshipBackgroundModule);

}  // namespace Game
