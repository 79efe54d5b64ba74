/*
 * Gives sorting code one shared type for its two directions.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(SortDirection, int, Ascending, Descending);

}  // namespace Shared
