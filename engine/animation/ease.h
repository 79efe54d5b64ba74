#pragma once

#include "engine/core/enum.h"

namespace Engine {

ENUM(Ease, int, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
     InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// The eased progress at `t`: exactly 0 at or before 0 and exactly 1 at or after 1.
float Evaluate(Ease ease, float t);

}  // namespace Engine
