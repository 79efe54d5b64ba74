/*
 * Loads the all-star cut-in, fills it with the deck's card icons, and only then plays the start
 * sound and hands over to the base's show.
 */
#include "game/challenges/all_star/tower_start_cutin_module.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/in_scene_loading.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(TowerStartCutinModule, _iconOriginal);

Task<> TowerStartCutinModule::ShowAsync(Array<Ref<Card>> cards, Ref<ModuleBase> caller) {
  co_await SendKeptFinishFirstAsync();
  // Held until this coroutine ends, so input stays blocked through the loading and the whole
  // cut-in.
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<TowerStartCutinModule>();
  co_await module->AddIconsAsync(cards);
  module->PlayStartSound(OutgameSE::LiveStart);
  co_await module->Base::ShowAsync(caller, AnyCharacter(cards.Select([](const auto& card) { return card->Master(); })));
}

Task<> TowerStartCutinModule::AddIconsAsync(Array<Ref<Card>> cards) {
  const auto loading = InSceneLoading::ShowWithUsing();
  const auto icons = cards.Select([](const auto& card) { return card->LoadIconImageAsync(CardIconTextureSize::Big); });
  // Waits for every image before the first copy is made, so the icons appear together and in the
  // order of the cards.
  for (const auto& texture : co_await WhenAll(icons)) {
    const auto icon = InstantiateBeside(_iconOriginal);
    icon->SetTexture(texture);
    // A card without a texture leaves its copy hidden instead of showing a blank square.
    icon->SetActive(texture != nullptr);
  }
}

}  // namespace Game
