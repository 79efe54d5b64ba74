/*
 * Stores the context before the screen builds itself, because Character() reads it, and notifies
 * the context when opening finishes.
 */
#include "game/characters/character_scene_base.h"

namespace Game {

REGISTER(CharacterSceneBase);

Task<> CharacterSceneBase::InitializeAsync(Ref<CharacterSceneContext> context) {
  _context = std::move(context);
  return InitializeInternalAsync();
}

Task<> CharacterSceneBase::FinishOpenAsync() {
  _context->OnLoad();
  return Base::FinishOpenAsync();
}

}  // namespace Game
