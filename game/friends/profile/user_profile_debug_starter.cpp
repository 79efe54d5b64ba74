/*
 * Starts the profile scene on its own for debugging, with user id 0, which the scene takes as the
 * signed-in player's own profile.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/friends/profile/user_profile_presenter.h"

namespace Game {
namespace {

class UserProfileDebugStarter : public ZVNDebugStarter<UserProfilePresenter> {
  COMPONENT(UserProfileDebugStarter, ZVNDebugStarter<UserProfilePresenter>);

 protected:
  Task<> InitializeAsync(Ref<UserProfilePresenter> scene) override { return scene->InitializeAsync(0); }
};

}  // namespace

REGISTER(UserProfileDebugStarter);

}  // namespace Game
