#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the stamps show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType Reset, FavoriteStamps, Settings, SetFavoriteStampsConfirm, History, HasNoItems;
// clang-format on

}  // namespace Game::GameText
