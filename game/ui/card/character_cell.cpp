/*
 * Sets the name and visibility before returning, and hands back the task that loads the face from
 * a path made of the character's id.
 */
#include "game/ui/card/character_cell.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/characters/character_master.h"
#include "pumice/adv/adv_folder_path.h"

namespace Game {

REGISTER(CharacterCell, _characterName, _faceImage);

Task<> CharacterCell::RenderAsync(Ref<CharacterMaster> character) {
  SetActive(character != nullptr);
  // An already empty task, so callers can await a hidden cell as well.
  if (!character) return {};
  if (_characterName) _characterName->SetText(character->FirstName);
  return BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(character->CharacterId()), _faceImage);
}

}  // namespace Game
