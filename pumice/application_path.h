#pragma once

#include <string>

#include "engine/core/enum.h"
#include "pumice/prelude.h"

namespace Pumice {

/// The application's standard places, for settings that choose among them.
ENUM(ApplicationPathType, int, PersistentData, StreamingAssets, Data, TemporaryCache, ConsoleLog);

std::string ToPath(ApplicationPathType type);

}  // namespace Pumice
