/*
 * Fills the screen with a character's profile picture, and registers a route that opens it with
 * the menu and the header's buttons disabled. The route gives the scene a new context, so it
 * shares no choice of character with other scenes.
 */
#include "game/characters/character_profile_presenter.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"

namespace Game {

REGISTER(CharacterProfilePresenter, _background);

namespace {

const Route bareRoute(Routes::BareCharacterProfile, [](Ref<CharacterMaster> character) {
  return SceneManager::LoadSceneAsync<CharacterProfilePresenter>([character](Ref<CharacterProfilePresenter> scene) {
    // Runs before the initialization, so the menu and the buttons are already off while the screen
    // is built.
    scene->DisableHeaders();
    return scene->InitializeAsync(New<CharacterSceneContext>(character));
  });
});

}  // namespace

void CharacterProfilePresenter::DisableHeaders() {
  _menuButtonModule->Disable();
  _statusHeaderModule->DisableButtons();
}

Task<> CharacterProfilePresenter::InitializeInternalAsync() {
  SetTitle(GameText::Character, GameText::Profile);
  // Not awaited: the scene may open before the picture has arrived.
  BindAsync(Character()->ProfileImagePath(), _background).Forget();
  return {};
}

}  // namespace Game
