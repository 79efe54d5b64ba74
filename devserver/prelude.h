#pragma once

#include "game/prelude.h"

namespace DevServer {
using namespace Game;
}  // namespace DevServer
