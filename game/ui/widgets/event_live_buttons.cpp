/*
 * Registers the base component, whose rendering its subclasses must supply.
 */
#include "game/ui/widgets/event_live_buttons.h"

namespace Game {

REGISTER(EventLiveButtons);

}  // namespace Game
