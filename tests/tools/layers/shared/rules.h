#pragma once

#include "engine/core/ref.h"
#include "pumice/prelude.h"
