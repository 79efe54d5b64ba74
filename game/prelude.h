#pragma once

#include "pumice/prelude.h"
#include "shared/prelude.h"

namespace Game {
using namespace Engine;
using namespace Pumice;
using namespace Shared;
}  // namespace Game
