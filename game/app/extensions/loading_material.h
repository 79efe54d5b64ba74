#pragma once

#include "game/prelude.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Game {

/// The shimmer of a graphic whose picture is on its way.
Ref<Material> GetLoadingMaterial();

}  // namespace Game
