#include "game/app/player.h"
#include "game/cards/deck.h"
