/*
 * Starts the guest book scene through ZVNDebugStarter with the signed-in player's id, so it opens
 * as the owner's view, without the panel that invites visitors to write.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_profile.h"
#include "game/club/booth/guest_book_presenter.h"

namespace Game {
namespace {

/// The signed-in player's own guest book.
class GuestBookDebugStarter : public ZVNDebugStarter<GuestBookPresenter> {
  COMPONENT(GuestBookDebugStarter, ZVNDebugStarter<GuestBookPresenter>);

 protected:
  Task<> InitializeAsync(Ref<GuestBookPresenter> scene) override {
    return scene->InitializeAsync(Player::Profile().Id());
  }
};

}  // namespace

REGISTER(GuestBookDebugStarter);

}  // namespace Game
