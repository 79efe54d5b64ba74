#include "game/friends/friend_list/friend_list_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/friends.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/scaffold/menu_button_module.h"
#include "game/ui/widgets/number_badge.h"

namespace Game {

REGISTER(FriendListPresenter, _manager, _friendRequestBadge);

namespace {

// The list keeps the tab chosen in it for as long as it is on the back stack.
const Route route = Route::ToScene<FriendListPresenter>(Routes::FriendList, [] {
  return SceneManager::LoadSceneAsync<FriendListPresenter>(New<FriendListOpenContext>());
});

}  // namespace

Task<> FriendListPresenter::InitializeAsync() {
  SetTitle(GameText::Friend, GameText::List);
  const auto context = New<FriendListContext>([](std::int64_t userId) { return Routes::UserProfile.OpenAsync(userId); },
                                              nullptr, nullptr, 0, [this] { UpdateRequestBadge(); });
  co_await _manager->InitializeAsync(context, New<FriendListOpenContext>());
  UpdateRequestBadge();
}

Task<> FriendListPresenter::InitializeAsync(Ref<FriendListOpenContext> context) {
  // An opener's context arrives after the plain initializer has shown the first tab.
  _manager->Reopen(std::move(context));
  return {};
}

void FriendListPresenter::UpdateRequestBadge() {
  _friendRequestBadge->SetUp(_manager->PendingFriends());
  _menuButtonModule->UpdateBadgeNumber();
}

}  // namespace Game
