#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

/// The judgement of one note, from best to worst.
ENUM(Evaluation, int, JustPerfect, Perfect, Great, Good, Bad, Miss, None);

/// Whether the judgement keeps the combo.
constexpr bool IsConnected(Evaluation evaluation) { return evaluation <= Evaluation::Good; }

}  // namespace Shared
