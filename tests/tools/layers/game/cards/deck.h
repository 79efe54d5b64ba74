#pragma once

#include "game/cards/card.h"
#include "game/gacha/banner.h"
