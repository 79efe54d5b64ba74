#include "game/characters/character_scene_context.h"

#include "game/masters/characters/character_master.h"
#include "game/screen.h"
#include "game/ui/popup/not_yet_available.h"

namespace Game {

CharacterSceneContext::CharacterSceneContext(Ref<CharacterMaster> character, bool showCharacterSelectPopupOnLoad)
    : _character(std::move(character)), _showCharacterSelectPopupOnLoad(showCharacterSelectPopupOnLoad) {}

void CharacterSceneContext::UpdateCharacter(Ref<CharacterMaster> character) {
  _character = std::move(character);
  SceneManager::ReloadActiveSceneAsync().Forget();
}

void CharacterSceneContext::ShowCharacterSelectPopup(Confirmer loadSceneConfirmer) {
  NotYetAvailable(Upcoming::Character);
}

void CharacterSceneContext::OnLoad() {
  if (std::exchange(_showCharacterSelectPopupOnLoad, false)) ShowCharacterSelectPopup();
}

}  // namespace Game
