/*
 * Ties ZVNDebugStarter to FriendListPresenter and registers the result as a component, adding no
 * behaviour of its own.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/friends/friend_list/friend_list_presenter.h"

namespace Game {
namespace {

class FriendListDebugStarter : public ZVNDebugStarter<FriendListPresenter> {
  COMPONENT(FriendListDebugStarter, ZVNDebugStarter<FriendListPresenter>);
};

}  // namespace

REGISTER(FriendListDebugStarter);

}  // namespace Game
