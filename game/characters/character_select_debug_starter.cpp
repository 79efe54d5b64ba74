/*
 * Registers a debug starter for the character select scene, which overrides the initialization to
 * give the scene a new default context and leaves the rest to ZVNDebugStarter.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_select_presenter.h"

namespace Game {
namespace {

class CharacterSelectDebugStarter : public ZVNDebugStarter<CharacterSelectPresenter> {
  COMPONENT(CharacterSelectDebugStarter, ZVNDebugStarter<CharacterSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<CharacterSelectPresenter> scene) override { return scene->InitializeAsync(New<CharacterSelectPresenter::Context>()); }
};

}  // namespace

REGISTER(CharacterSelectDebugStarter);

}  // namespace Game
