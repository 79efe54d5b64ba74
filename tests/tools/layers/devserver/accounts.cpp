#include "game/masters/fwd.h"
#include "game/app/player.h"
#include "engine/audio/mixer.h"
#include "engine/rpc/rpc_channel.h"
