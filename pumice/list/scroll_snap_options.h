#pragma once

#include "engine/animation/ease.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Where a scroll to an item ends: as near as shows it, with it first, with it in the middle, or at the position kept
/// by `SetContentPosition`.
ENUM(ScrollSnapMode, int, ClosestContentsRect, TopLeft, Center, StoredPosition);

/// How a list scrolls to an item. Without a duration or a delay it is there when the call returns.
struct ScrollSnapOptions {
  ScrollSnapMode Mode = ScrollSnapMode::ClosestContentsRect;
  float SnapDuration = 0;
  float DelayTime = 0;
  Ease EaseType = Ease::OutQuad;
};

}  // namespace Pumice
