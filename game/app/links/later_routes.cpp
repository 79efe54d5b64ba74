#include "game/app/links/route.h"

namespace Game {

// Where buttons, links and flows already lead, but whose features are still to come: a table here of `Route::Later`,
// each with its destination's target and the feature's entry of the waiting table. A feature that lands declares its own route beside its presenter, and takes its line off the table. None waits now.

}  // namespace Game
