#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the settings show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType LiveSESetting, LiveSEPresetList, LiveSEPresetResetConfirm, LiveSEPresetNameLengthLimit,
    LiveSEPresetApply, LiveSEPresetApplied, LiveSEPackPurchased, LiveSEPackDetail, LiveSEPackSortFilter,
    LiveSEPackNotOwned, LiveSEPackOwned, LiveSEPackCategorySupport, LiveSEPackCategoryNotSupport,
    LiveSEPackRecommendConfirm, MoveSceneWithoutSavingChangesConfirm, ConsumItemsToPurchaseLiveSEPackConfirm,
    LiveSEPackEndAvailableTime, OptionPresetDescription, OptionLaneViewRateDescription, OptionPreBackColorDescription,
    OptionLatencyDescription, OptionTapTimingDescription, OptionEvaluationModeDescription, OptionMirrorDescription,
    OptionSliderEffectDescription, OptionEffectDescription, OptionAutoColorDescription, Option, LiveOption,
    SystemOption, Nighttime, NIghttimeMessage, CloseDetailSettings, Open, IsApplySESetting, ApplyAndMove,
    ManualModeRequiredText;
// clang-format on

}  // namespace Game::GameText
