#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the DJ simulator shows. A key that another feature shows too moves to
/// defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType DJSimulatorFinishConfirm, DJSimulatorFinishConfirmNoReward, DJSimulatorStopConfirm,
    MixFinished, RecommendedMusicSelection;
// clang-format on

}  // namespace Game::GameText
