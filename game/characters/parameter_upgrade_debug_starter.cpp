/*
 * Starts the parameter upgrade scene through ZVNDebugStarter, for whichever character
 * AnyNormalUnitCharacter returns. The context is kept in a field because AwakeAsync makes it and
 * InitializeAsync hands it on.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_debug_starter_base.h"
#include "game/characters/parameter_upgrade_presenter.h"

namespace Game {
namespace {

class ParameterUpgradeDebugStarter : public ZVNDebugStarter<ParameterUpgradePresenter> {
  COMPONENT(ParameterUpgradeDebugStarter, ZVNDebugStarter<ParameterUpgradePresenter>);

 protected:
  Task<> AwakeAsync() override {
    co_await ZVNDebugStarter<ParameterUpgradePresenter>::AwakeAsync();
    _context = New<CharacterSceneContext>(AnyNormalUnitCharacter());
  }
  // Index 0 opens the scene on the heart parameter.
  Task<> InitializeAsync(Ref<ParameterUpgradePresenter> scene) override { return scene->InitializeAsync(_context, 0); }

 private:
  Ref<CharacterSceneContext> _context;
};

}  // namespace

REGISTER(ParameterUpgradeDebugStarter);

}  // namespace Game
