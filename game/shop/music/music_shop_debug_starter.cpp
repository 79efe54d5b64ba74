/*
 * Starts the music shop scene directly for debugging, as the player's own shop, because the id it
 * passes is that of the player's profile.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_profile.h"
#include "game/shop/music/music_shop_presenter.h"

namespace Game {
namespace {

class MusicShopDebugStarter : public ZVNDebugStarter<MusicShopPresenter> {
  COMPONENT(MusicShopDebugStarter, ZVNDebugStarter<MusicShopPresenter>);

 protected:
  Task<> InitializeAsync(Ref<MusicShopPresenter> scene) override {
    return scene->InitializeAsync(Player::Profile().Id());
  }
};

}  // namespace

REGISTER(MusicShopDebugStarter);

}  // namespace Game
