#pragma once

#include "game/live/live_mode.h"
#include "game/story/chapter.h"
