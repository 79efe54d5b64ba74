/*
 * Loads the cut-in, fills its picture slots from the cards and leaves the showing to the base
 * class. Before a live's start it first settles a finish still kept on the device, a step that a
 * rave's song skips.
 */
#include "game/live/show/start/live_start_cutin_module.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/live/show/start/live_start_pictures.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/in_scene_loading.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"

namespace Game {

namespace {

using Cards = Array<Ref<CardMaster>>;

}  // namespace

REGISTER(LiveStartCutinModule, _charaImages, _nameImages);

Task<> LiveStartCutinModule::ShowForDeckAsync(int deckId, Ref<ModuleBase> caller) {
  const auto cards =
      Player::Cards().MainCardsOf(deckId).Select([](const Ref<Card>& card) { return CardMaster::Get(card->Id); });
  return ShowAsync(cards, std::move(caller));
}

Task<> LiveStartCutinModule::ShowAsync(Cards cards, Ref<ModuleBase> caller, LeadsTo leadsTo) {
  if (leadsTo == LeadsTo::LiveStart) co_await SendKeptFinishFirstAsync();
  // Taken only now, because the player may have to answer a choice while the kept finish is sent;
  // it then lasts until this coroutine ends.
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<LiveStartCutinModule>();
  // Both rows load side by side, and both must be done before the show starts, or members could
  // appear without their pictures.
  co_await WhenAll(
      BindSlotsAsync(module->_charaImages, cards, [](const auto& who) { return LiveStartPicturePath(who, "Chara"); }),
      BindSlotsAsync(module->_nameImages, cards, [](const auto& who) { return LiveStartPicturePath(who, "Name"); }));
  module->PlayStartSound(OutgameSE::LiveStart);
  co_await module->Base::ShowAsync(caller, AnyCharacter(cards));
}

}  // namespace Game
