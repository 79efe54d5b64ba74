#include "game/live/show/start/live_start_cutin_module.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/live/show/start/live_start_pictures.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/ui/in_scene_loading.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"

namespace Game {

namespace {

using Cards = Array<Ref<CardMaster>>;

/// Gives each slot the picture of the card at its index, and hides the slots that have no card.
Task<> BindSlotsAsync(const Array<Ref<RawImage>>& slots, const Cards& cards,
                      const std::function<std::string(const CharacterMaster&)>& pathOf) {
  Array<Task<>> loads;
  for (int index = 0; index < slots.Count(); ++index) {
    slots[index]->SetActive(index < cards.Count());
    if (index < cards.Count()) loads.Add(BindAsync(pathOf(*cards[index]->Character()), slots[index]));
  }
  return WhenAll(loads);
}

Ref<CharacterMaster> AnyCharacter(const Cards& cards) {
  const auto card = RandomOrDefault(cards);
  return card ? card->Character() : nullptr;
}

}  // namespace

REGISTER(LiveStartCutinModule, _charaImages, _nameImages);
REGISTER(GrowthStartCutinModule, _charaImages, _enemyImage, _enemyBackgroundImage);
REGISTER(TowerStartCutinModule, _iconOriginal);

Task<> LiveStartCutinModule::ShowForDeckAsync(int deckId, Ref<ModuleBase> caller) {
  const auto cards =
      Player::Cards().MainCardsOf(deckId).Select([](const Ref<Card>& card) { return CardMaster::Get(card->Id); });
  return ShowAsync(cards, std::move(caller));
}

Task<> LiveStartCutinModule::ShowAsync(Cards cards, Ref<ModuleBase> caller) {
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<LiveStartCutinModule>();
  co_await WhenAll(
      BindSlotsAsync(module->_charaImages, cards, [](const auto& who) { return LiveStartPicturePath(who, "Chara"); }),
      BindSlotsAsync(module->_nameImages, cards, [](const auto& who) { return LiveStartPicturePath(who, "Name"); }));
  module->PlayStartSound(OutgameSE::LiveStart);
  co_await module->Base::ShowAsync(caller, AnyCharacter(cards));
}

Task<> GrowthStartCutinModule::ShowAsync(Cards cards, Ref<GrowthBattleEnemyMaster> enemy, Ref<ModuleBase> caller) {
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<GrowthStartCutinModule>();
  const auto figurePath = [](const CharacterMaster& who) {
    return Format("ondemand/event/growth_start_cutin/LiveStartChara{0:000}.png", who.CharacterId());
  };
  co_await WhenAll(BindSlotsAsync(module->_charaImages, cards, figurePath),
                   BindAsync(enemy->GetEnemyCutinTextureAsync(), module->_enemyImage),
                   BindAsync(enemy->GetEnemyCutinBackgroundTextureAsync(), module->_enemyBackgroundImage));
  module->PlayStartSound(OutgameSE::GrowthLiveStartCutin);
  co_await module->Base::ShowAsync(caller, AnyCharacter(cards));
}

Task<> TowerStartCutinModule::ShowAsync(Array<Ref<Card>> cards, Ref<ModuleBase> caller) {
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<TowerStartCutinModule>();
  co_await module->AddIconsAsync(cards);
  module->PlayStartSound(OutgameSE::LiveStart);
  co_await module->Base::ShowAsync(caller, AnyCharacter(cards.Select([](const auto& card) { return card->Master(); })));
}

Task<> TowerStartCutinModule::AddIconsAsync(Array<Ref<Card>> cards) {
  const auto loading = InSceneLoading::ShowWithUsing();
  const auto icons = cards.Select([](const auto& card) { return card->LoadIconImageAsync(CardIconTextureSize::Big); });
  for (const auto& texture : co_await WhenAll(icons)) {
    const auto icon = InstantiateBeside(_iconOriginal);
    icon->SetTexture(texture);
    icon->SetActive(texture != nullptr);
  }
}

}  // namespace Game
