/*
 * Carries the chosen character through a chain of scenes, and opens the popup that changes her and
 * the chapter select. Scenes read her from the shared context, so a change is stored here and then
 * shown by a reload.
 */
#include "game/characters/character_scene_context.h"

#include "game/characters/character_chapter_select_presenter.h"
#include "game/characters/character_units_popup.h"
#include "game/masters/characters/character_master.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

CharacterSceneContext::CharacterSceneContext(Ref<CharacterMaster> character, bool showCharacterSelectPopupOnLoad)
    : _character(std::move(character)), _showCharacterSelectPopupOnLoad(showCharacterSelectPopupOnLoad) {}

void CharacterSceneContext::UpdateCharacter(Ref<CharacterMaster> character) {
  // Stored before the reload, since the scene reads its character from here while it is rebuilt.
  _character = std::move(character);
  SceneManager::ReloadActiveSceneAsync().Forget();
}

namespace {

// Takes the context by value, so this task keeps it alive while it runs.
Task<> ShowSelectAsync(Ref<CharacterSceneContext> context, CharacterSceneContext::Confirmer loadSceneConfirmer) {
  const auto popup = co_await FullScreenPopupCreator::CreateAsync<CharacterUnitsPopup>();
  co_await popup->ShowAsync(context, loadSceneConfirmer);
}

}  // namespace

void CharacterSceneContext::ShowCharacterSelectPopup(Confirmer loadSceneConfirmer) {
  ShowSelectAsync(Ref(this), std::move(loadSceneConfirmer)).Forget();
}

Task<> CharacterSceneContext::LoadChapterSelect(CharacterChapterSelectTab tab) {
  SelectedIndex = static_cast<int>(tab);
  return SceneManager::LoadSceneAsync<CharacterChapterSelectPresenter>(Ref(this));
}

void CharacterSceneContext::OnLoad() {
  // Reads and clears the flag in one step, so later scenes sharing this context do not open the
  // popup again.
  if (std::exchange(_showCharacterSelectPopupOnLoad, false)) ShowCharacterSelectPopup();
}

}  // namespace Game
