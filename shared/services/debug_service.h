#pragma once

#include "engine/rpc/service.h"
#include "shared/prelude.h"

namespace Shared {

/// Served by development servers only.
struct IDebugService : Service<IDebugService> {
  OPERATION(ReleaseBanAsync, void(NullableString deviceToken));
  OPERATION(UpdateTimeShiftAsync, void(DateTime datetime));
};

}  // namespace Shared
