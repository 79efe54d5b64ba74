/*
 * Registers a component that binds the shared debug starter to the live rating screen and adds no
 * behaviour itself.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/music_select/rating/live_rating_presenter.h"

namespace Game {
namespace {

class LiveRatingDebugStarter : public ZVNDebugStarter<LiveRatingPresenter> {
  COMPONENT(LiveRatingDebugStarter, ZVNDebugStarter<LiveRatingPresenter>);
};

}  // namespace

REGISTER(LiveRatingDebugStarter);

}  // namespace Game
