#pragma once

#include "engine/core/ref.h"
#include "pumice/prelude.h"
#if defined(NDEBUG)
  #  include "game/app/player.h"
#endif
