#pragma once

#include "engine/core/ref.h"
#include "engine/ui/controls.h"

namespace Pumice {

using namespace Engine;

}  // namespace Pumice
