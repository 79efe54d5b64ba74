#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(ClubItemSpotCategory, int, Club = Displayed(1, "クラブハウス"), DJ = Displayed(2, "DJ機材"),
     Stage = Displayed(3, "ステージ"), Ceiling = Displayed(4, "天井"));

/// Which cards or parameters a club item strengthens.
ENUM(ClubItemTargetType, int, None, Unit, Attribute, Parameter, Character, All);

}  // namespace Shared
