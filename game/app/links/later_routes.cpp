#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"

namespace Game {

namespace Upcoming {
extern const UpcomingFeature DjSimulatorRoom, Multi;
}  // namespace Upcoming

namespace {

// Where buttons, links and flows already lead, but whose features are still to come. A feature that lands declares
// its own route beside its presenter, and takes its line off this table.
const Route laterRoutes[] = {
    Route::Later(Routes::DJSimulatorRoom.Target, Upcoming::DjSimulatorRoom),
};

}  // namespace
}  // namespace Game
