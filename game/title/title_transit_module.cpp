/*
 * Closing the module plays its animation, and the returned task follows it.
 */
#include "game/title/title_transit_module.h"

#include "engine/animation/animation.h"

namespace Game {

REGISTER(TitleTransitModule, _animation);

Task<> TitleTransitModule::CloseAsync() { return _animation->PlayAsync(); }

}  // namespace Game
