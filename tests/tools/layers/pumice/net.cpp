#include "engine/rpc/wire.h"
