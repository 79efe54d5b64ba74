#include "game/app/player.h"
#include "game/live/live_mode.h"
#include "game/menu/menu_popup.h"
#include "game/live/../menu/menu_popup.h"
