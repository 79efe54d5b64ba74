#pragma once

#include "game/ui/controls.h"
#include "pumice/prelude.h"
#include "shared/prelude.h"

namespace Engine {
class Input;
class Scene;
}  // namespace Engine

namespace Game {

using namespace Engine;
using namespace Pumice;
using namespace Pumice::Popup;
using namespace Shared;

// These names also belong to areas of the framework.
using Engine::Input;
using Engine::Scene;
class Popup;

}  // namespace Game
