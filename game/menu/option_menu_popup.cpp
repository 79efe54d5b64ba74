/*
 * Connects the menu's buttons to scenes, routes and popups, in four groups, before the base popup
 * is shown. Most entries go through Leave, which waits for the menu to hide and then starts the
 * action as a flow of the current scene. Other entries subscribe directly and do not hide the menu
 * here. The hub buttons share the same way out through a callback that takes a scene type.
 */
#include "game/menu/option_menu_popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/friends.h"
#include "game/app/links/routes/home.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/home/home_and_menu_buttons.h"
#include "game/home/home_tab_view.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/menu/music_present_popup.h"
#include "game/scaffold/mileage/mileage_popups.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/widgets/number_badge.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/system_service.h"

namespace Game {

namespace {

/// Changes to the scene unless it is the present one.
Task<> GoToAsync(const Type& presenter) {
  // For the present scene this is an empty task, so choosing it from the menu just closes the
  // menu.
  return SceneManager::IsCurrentScene(presenter) ? Task<>() : SceneManager::LoadSceneAsync(presenter);
}

}  // namespace

REGISTER(OptionMenuPopup, _optionButton, _systemOptionButton, _profileButton, _itemListButton, _friendButton,
         _musicPresentLogButton, _mileageButton, _stampFavoriteButton, _titleButton, _homeButton,
         _loginBonusConfirmButton, _helpButton, _issueTransferButton, _termsOfServiceButton, _privacyPolicyButton,
         _obtainableDiamondButton, _djSimulatorMultiButton, _djSimulatorMultiEmptyObj, _friendRequestBadge,
         _sceneHubButtons, _homeTabView);
const Route route = Route::ToPopup<OptionMenuPopup>(Routes::OptionMenu.Target);

// The buttons are connected before the base shows the menu. Without a given lineShrink, twice
// ShrinkWithCloseButton is used, whether or not there is a close button.
Task<> OptionMenuPopup::ShowAsync(bool hasCloseButton, std::optional<float> lineShrink) {
  SetTitle(GameText::Menu);
  ConnectHub();
  ConnectPlayerPages();
  ConnectSupport();
  ConnectSimulatorRoom();
  return Base::ShowAsync(hasCloseButton, lineShrink.value_or(2 * FullScreenPopup::ShrinkWithCloseButton));
}

void OptionMenuPopup::ConnectHub() {
  Leave(AddSE(_homeButton->OnClick()), [] { return GoToAsync(Routes::Home.Scene()); });
  Leave(AddSE(_titleButton->OnClick()), [] { return GoToAsync(Routes::Title.Scene()); });
  _homeTabView->Initialize(SceneManager::CurrentScene()->GetType());
  _homeTabView->OnClick().Subscribe(this, [this] { return HideAsync(); });

  // The action keeps the address of the scene type and reads it after the menu has hidden, so the
  // type passed in must outlive that wait. A pointer to a temporary would dangle.
  const auto goTo = [this](const Type& scene) { return LeaveAsync([scene = &scene] { return GoToAsync(*scene); }); };
  _sceneHubButtons->Connect(this, goTo, EnterDiamondShopSource::Menu);
  _sceneHubButtons->SetBadge();
}

void OptionMenuPopup::ConnectPlayerPages() {
  Leave(AddSE(_profileButton->OnClick()), [] { return Routes::UserProfile.OpenAsync(0); });

  Leave(AddSE(_friendButton->OnClick()), [] { return Routes::FriendList.OpenAsync(); });
  _friendRequestBadge->SetUp(NotificationType::FriendRequest);

  Leave(AddSE(_itemListButton->OnClick()), [] { return Routes::StockList.OpenAsync(); });

  Leave(AddSE(_stampFavoriteButton->OnClick()), [] { return Routes::StampFavorite.OpenAsync(); });

  SetShowPopup<MileageTopPopup>(AddSE(_mileageButton->OnClick()));

  Leave(AddSE(_loginBonusConfirmButton->OnClick()), [] { return Routes::LoginCampaigns.OpenAsync(); });

  Leave(AddSE(_musicPresentLogButton->OnClick()), [] { return ShowPopupAsync<MusicPresentPopup>(); });
  Leave(_obtainableDiamondButton->OnClick(), [] { return Routes::ObtainableDiamondCheck.OpenAsync(); });
}

// Live options leave the menu first. System options, help and transfer open from a plain
// subscription, without LeaveAsync, so nothing here hides the menu for them.
void OptionMenuPopup::ConnectSupport() {
  Leave(AddSE(_optionButton->OnClick()), [] { return Routes::LiveOption.OpenAsync(); });
  AddSE(_systemOptionButton->OnClick()).Subscribe(this, [] { return Routes::SystemOption.OpenAsync(); });

  AddSE(_helpButton->OnClick()).Subscribe(this, [] { return Routes::Help.OpenAsync(); });

  AddSE(_issueTransferButton->OnClick()).Subscribe(this, [] { return Routes::IssueTransfer.OpenAsync(); });

  LongTextPopup::SetFileTrigger(_termsOfServiceButton->OnClick(), GameText::TermsOfService, "terms_of_service");
  LongTextPopup::SetFileTrigger(_privacyPolicyButton->OnClick(), GameText::PrivacyPolicy, "privacy_policy");
}

void OptionMenuPopup::ConnectSimulatorRoom() {
  const bool hasRoom = Player::Notifications().HasNotification(NotificationType::DJSimulatorMulti);
  _djSimulatorMultiButton->SetActive(hasRoom);
  _djSimulatorMultiEmptyObj->SetActive(!hasRoom);
  Leave(AddSE(_djSimulatorMultiButton->OnClick()), [] { return Routes::DJSimulatorRoom.OpenAsync(); });
}

// The action is captured by value because clicks come long after this call has returned.
void OptionMenuPopup::Leave(const Observable<>& clicks, std::function<Task<>()> action) {
  clicks.Subscribe(this, [this, action] { return LeaveAsync(action); });
}

// Finishes once the action has been started, not when it is done. If hiding fails, the action is
// never started.
Task<> OptionMenuPopup::LeaveAsync(std::function<Task<>()> action) {
  co_await HideAsync();
  // What the menu leads to outlives the menu, which goes once it has hidden: a call that the way there makes first
  // must not end with it.
  StartFlowOf(SceneManager::CurrentScene(), std::move(action)).Forget();
}

}  // namespace Game
