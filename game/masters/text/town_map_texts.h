#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the town map show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType AreaMap, QuestTitle, TowerClearUser, HappyBirthday, EditComment, BirthdayHall,
    BirthdayhallPrivateFlowerShareComment, CommentShare;
// clang-format on

}  // namespace Game::GameText
