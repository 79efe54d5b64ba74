/*
 * Gathers the common includes and opens three namespaces inside Game.
 */
#pragma once

#include "game/ui/controls.h"
#include "pumice/prelude.h"
#include "shared/prelude.h"

namespace Game {

using namespace Engine;
using namespace Pumice;
using namespace Shared;

class Popup;

}  // namespace Game
