/*
 * Starts the club scene by itself for debugging, with owner id 0, which the context turns into the
 * signed-in player.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/club/club_scene/club_presenter.h"

namespace Game {
namespace {

class ClubDebugStarter : public ZVNDebugStarter<ClubPresenter> {
  COMPONENT(ClubDebugStarter, ZVNDebugStarter<ClubPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ClubPresenter> scene) override { return scene->InitializeAsync(New<ClubPresenter::Context>(0)); }
};

}  // namespace

REGISTER(ClubDebugStarter);

}  // namespace Game
