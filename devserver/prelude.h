#pragma once

#include "game/masters/fwd.h"

namespace DevServer {
using namespace Game;
}  // namespace DevServer
