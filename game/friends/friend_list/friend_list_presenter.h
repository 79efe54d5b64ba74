#pragma once

#include "game/friends/friend_list/friend_list_views.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class NumberBadge;

/// The player's own friend list: friends, the requests sent and those waiting, with a badge for the last. Choosing a
/// player, in a row or by id, opens their profile.
class FriendListPresenter : public StandardSceneBase {
  COMPONENT(FriendListPresenter, StandardSceneBase);

 public:
  using FriendListOpenContext = Game::FriendListOpenContext;

  Task<> InitializeAsync() override;
  /// Opens on the context's tab and keeps the tab chosen in it, for the opener's next visit.
  Task<> InitializeAsync(Ref<FriendListOpenContext> context);

 private:
  void UpdateRequestBadge();

  Ref<FriendListManager> _manager;
  Ref<NumberBadge> _friendRequestBadge;
};

}  // namespace Game
