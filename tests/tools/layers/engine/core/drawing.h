#pragma once

#include "engine/core/ref.h"
#include "game/screen.h"
