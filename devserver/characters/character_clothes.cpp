#include "devserver/frame/handlers.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/cloth_master.h"
#include "shared/services/character_service.h"

namespace DevServer {

/// She may wear her default, the costume of a card of hers that the player owns, or a costume of hers that the
/// player owns.
HANDLE(ICharacterService, ChangeClothesAsync, int characterId, int targetId) {
  const Account me = call.Me();
  const auto character = CharacterMaster::GetOrDefault(characterId);
  Require(character && character->CharacterId() == characterId);
  Map<int, int>& worn = me.User()->CharacterClothes;
  if (targetId == 0) {
    worn.Remove(characterId);
    return;
  }
  const auto card = CardMaster::GetOrDefault(targetId);
  const auto cloth = ClothMaster::GetOrDefault(targetId);
  const bool isHers =
      (card && card->Character()->CharacterId() == characterId && me.User()->Cards().ContainsKey(targetId)) ||
      (cloth && cloth->Character()->CharacterId() == characterId && me.User()->Clothes().Contains(targetId));
  Require(isHers, ApiStatusCode::DataError);
  worn.Set(characterId, targetId);
}

CONTROL_COMMAND(ResetClothes, "clothes-reset (the last one signed in sees every character in her default again)") {
  call.LastSignedIn().User()->CharacterClothes.Clear();
  return "";
}

}  // namespace DevServer
