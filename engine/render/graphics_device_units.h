#pragma once

#include "engine/render/batcher.h"

namespace Engine {

/// The texture units that the graphics device binds, after those of a batch's own textures.
constexpr int MaskUnit = Batch::TextureSlots;
constexpr int BackdropUnit = MaskUnit + 1;
/// Creating a texture binds it, which must not disturb the units that a batch draws from.
constexpr int ScratchUnit = BackdropUnit + 1;
constexpr int FirstMaterialUnit = ScratchUnit + 1;

}  // namespace Engine
