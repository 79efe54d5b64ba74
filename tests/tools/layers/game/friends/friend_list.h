#pragma once

#include "game/club/club_top.h"
