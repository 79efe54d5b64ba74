#pragma once

#include "content/music/score/score.h"
#include "shared/enums/music_enums.h"
#include "shared/objects/chart_data.h"

namespace Content {

/// Writes a chart in which every move starts on a note that the band plays. With `scrollTricks`, the lanes of the
/// harder charts stop and run backwards where the band drops out.
Engine::Ref<Shared::ChartData> ComposeChart(const Score& score, Shared::ChartDifficulty difficulty, bool scrollTricks);

Engine::Ref<Shared::ChartCommonData> ComposeCommonData(const Score& score);

}  // namespace Content
