#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the title show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType AccountNotFoundError, DeleteAccountHeader, DeleteAccountConfirm,
    DeleteAccountFinalHeader, DeleteAccountFinalConfirm, DeleteAccountFinishHeader, DeleteAccountFinish,
    ContinueSNSTransferConfirm, PlayOpeningMovieConfirm, ClearCacheConfirm, QuitAppConfirm, PlayerID, AppVersion,
    License, Agree, SavedDataReset, StorageUnwritable, KeptFinishLost, KeptFinishLostSpent, KeptFinishLostUntitled;
// clang-format on

}  // namespace Game::GameText
