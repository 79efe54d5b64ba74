#pragma once

#include "devserver/prelude.h"
#include "engine/core/random.h"

namespace DevServer {

/// The chance behind every gacha draw, seeded so that no player can guess it.
RandomSource& DrawChance();

}  // namespace DevServer
