/*
 * Opens the option menu from a button and keeps its friend request badge, which is filled at the
 * start and again when `UpdateBadgeNumber` is called.
 */
#include "game/scaffold/menu_button_module.h"

#include "game/app/links/routes/home.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/ui/widgets/number_badge.h"
#include "shared/services/call_bases.h"

namespace Game {
namespace {

Task<> OpenMenuAsync() { return Routes::OptionMenu.OpenAsync(); }

}  // namespace

REGISTER(MenuButtonModule, _button, _badge);

void MenuButtonModule::Start() {
  AddSE(_button->OnClick()).Subscribe(this, &OpenMenuAsync);
  UpdateBadgeNumber();
}

Task<> MenuButtonModule::OnChangeSceneAsync() {
  // Sets the state outright, which is what ends a `Disable`; during the tutorial the button stays
  // off.
  _button->SetInteractable(!TutorialManager::IsTutorial());
  return {};
}

void MenuButtonModule::UpdateBadgeNumber() { _badge->SetUp(NotificationType::FriendRequest); }

void MenuButtonModule::Disable() { _button->SetInteractable(false); }

}  // namespace Game
