/*
 * Registers the component, whose members are all defined in its header.
 */
#include "game/live/notes/soflan_time_container.h"

namespace Game {

REGISTER(SoflanTimeContainer);

}  // namespace Game
