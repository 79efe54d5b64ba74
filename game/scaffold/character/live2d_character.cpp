/*
 * Loads one animated character at a time, fades it in or out, and picks the chat line it speaks.
 * `CreateAsync` fills the controller and the list of lines; both `ShowAsync` overloads go through
 * it. `Talk` draws from that list and plays motion and voice on that controller. `RemoveAsync`
 * empties both, and it is the empty list that keeps `Talk` from reaching a null controller before
 * a load or after a removal.
 */
#include "game/scaffold/character/live2d_character.h"

#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/live2d_ui_chat_master.h"
#include "game/scaffold/character/character_voice_player.h"
#include "game/scaffold/character/live2d_character_chat_save_data.h"
#include "pumice/live2d/live2d_asset_loader.h"
#include "pumice/live2d/live2d_character_manager.h"

namespace Game {

REGISTER(Live2DCharacter, _characterManager);

Task<Ref<Live2DCharacterController>> Live2DCharacter::CreateAsync(Ref<CharacterMaster> character, int clothId,
                                                                  CancellationToken token) {
  // The loaded model is returned whatever character and cloth are asked for, so changing either
  // takes a `RemoveAsync` first.
  if (_controller) co_return _controller;
  // Character 12 in everyday clothes gives `live2d_chara_0120001`; cloth 1234 gives
  // `live2d_card_chara_000001234`, whoever the character is.
  const std::string modelName = clothId < 1 ? Format("live2d_chara_{0:D3}0001", character->CharacterId())
                                            : Format("live2d_card_chara_{0:D9}", clothId);
  // The model unpacks while the voices download, and stays loaded for the manager to take.
  const Task<Ref<GameObject>> model = Pumice::Addons::Live2D::Live2DAssetLoader::LoadAsync<GameObject>(modelName);
  co_await WhenAll(DownloadCueSheetAsync(character->VoiceFilePath()), model);
  if (token.IsCancellationRequested()) co_return nullptr;

  const auto created =
      co_await _characterManager->CreateCharacterAsync("chara", modelName, character->VoiceFilePath(), token);
  if (!created) co_return nullptr;
  // Set only once creation has succeeded, so a cancelled or failed load leaves `IsLoaded` false
  // and can be tried again.
  _controller = created;
  // With cloth 5 on, lines for cloth 0 and 5 stay and one for 7 is dropped. The term is tested
  // here, at load, and not again in `Talk`.
  _chatMasters = Live2DUIChatMaster::Where([&](const Ref<Live2DUIChatMaster>& chat) {
    return chat->IsValidTerm() && chat->Character()->CharacterId() == character->CharacterId() &&
           (chat->ClothId == 0 || chat->ClothId == clothId);
  });
  co_return created;
}

Task<> Live2DCharacter::ShowAsync(Ref<CharacterMaster> character, int clothId, float fadeTime,
                                  CancellationToken token) {
  const auto controller = co_await CreateAsync(character, clothId, token);
  if (!controller) co_return;
  controller->ShowAsync(fadeTime).Forget();
  controller->PlayAnimation("default@default", false);
}

Task<> Live2DCharacter::ShowAsync(Ref<CardMaster> card, float fadeTime, CancellationToken token) {
  return ShowAsync(card->Character(), card->GetClothCardId(), fadeTime, token);
}

Task<> Live2DCharacter::RemoveAsync(float fadeTime, CancellationToken token) {
  // Dropped before the fade starts, so `IsLoaded` is false while the model is still fading out.
  _controller = nullptr;
  _chatMasters.Clear();
  return _characterManager->RemoveAllCharactersAsync(fadeTime, token);
}

Ref<Live2DUIChatMaster> Live2DCharacter::ChooseChat(const Array<Ref<Live2DUIChatMaster>>& chats,
                                                    const Ref<Live2DUIChatMaster>& latest,
                                                    const Live2DCharacterChatSaveData& spoken) {
  // A lone line is repeated even if it was the latest. From two distinct lines up, leaving out the
  // latest keeps at least one to pick from.
  if (chats.Count() < 2) return chats.FirstOrDefault();
  const auto others = chats.Where([&](const auto& chat) { return chat != latest; });
  const auto fresh = others.Where([&](const auto& chat) { return spoken.IsNewTalkToday(chat); });
  if (fresh.IsEmpty()) return Random::Pick(others);
  // If unspoken B and C both end on 1 May and D on 1 June, the pick is between B and C; D waits
  // until both are spoken.
  const DateTime soonest = fresh.Min([](const auto& chat) { return chat->EndDate; });
  return Random::Pick(fresh.Where([&](const auto& chat) { return chat->EndDate == soonest; }));
}

Live2DCharacter::Speech Live2DCharacter::Talk(Live2DUIChatCategory category) {
  const auto spoken = Live2DCharacterChatSaveData::Instance();
  const auto chats = _chatMasters.Where([&](const auto& chat) { return chat->Categories.Contains(category); });
  // An occasion without lines stores an empty latest, so the next call leaves nothing out.
  _latestChat = ChooseChat(chats, _latestChat, *spoken);
  if (!_latestChat) return {};

  _controller->PlayAnimation(_latestChat->Motion, false);
  const Playback voice = _controller->PlayVoice(_latestChat->CueName(), true);
  spoken->SaveTalk(_latestChat->Character()->CharacterId(), _latestChat->Id);
  return {_latestChat, voice};
}

}  // namespace Game
