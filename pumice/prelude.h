#pragma once

#include "engine/core/ref.h"

namespace Pumice {
using namespace Engine;
}
