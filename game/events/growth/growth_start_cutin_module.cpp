/*
 * Loads the start cut-in's module, fills in the pictures of the members and the enemy, and then
 * plays the sound and the base class's show. The static entry does it all on the module it has
 * loaded.
 */
#include "game/events/growth/growth_start_cutin_module.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/growth_enemy_master.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(GrowthStartCutinModule, _charaImages, _enemyImage, _enemyBackgroundImage);

Task<> GrowthStartCutinModule::ShowAsync(Array<Ref<CardMaster>> cards, Ref<GrowthBattleEnemyMaster> enemy,
                                         Ref<ModuleBase> caller) {
  co_await SendKeptFinishFirstAsync();
  // Held until the coroutine ends, so input stays blocked through the loading and the show, and
  // the hold ends even if a picture fails.
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<GrowthStartCutinModule>();
  // Character 7 gives LiveStartChara007.png.
  const auto figurePath = [](const CharacterMaster& who) {
    return Format("ondemand/event/growth_start_cutin/LiveStartChara{0:000}.png", who.CharacterId());
  };
  co_await WhenAll(BindSlotsAsync(module->_charaImages, cards, figurePath),
                   BindAsync(enemy->GetEnemyCutinTextureAsync(), module->_enemyImage),
                   BindAsync(enemy->GetEnemyCutinBackgroundTextureAsync(), module->_enemyBackgroundImage));
  module->PlayStartSound(OutgameSE::GrowthLiveStartCutin);
  co_await module->Base::ShowAsync(caller, AnyCharacter(cards));
}

}  // namespace Game
