#pragma once

#include "engine/core/ref.h"

namespace Shared {

using namespace Engine;

}  // namespace Shared
