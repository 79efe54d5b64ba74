#pragma once

#include "engine/core/format.h"
#include "game/masters/characters/character_master.h"

namespace Game {

/// `kind` is "Chara" for the character's figure and "Name" for her name plate.
inline std::string LiveStartPicturePath(const CharacterMaster& character, std::string_view kind) {
  return Format("LiveStartCutin/{0:00}/LiveStart{1}{2:000}.png", character.LatestUnit()->Id, kind,
                character.CharacterId());
}

}  // namespace Game
