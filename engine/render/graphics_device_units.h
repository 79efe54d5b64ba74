#pragma once

#include "engine/render/batcher.h"

namespace Engine {

/// The texture units that the graphics device binds, after those of a batch's own textures.
constexpr int MaskUnit = Batch::TextureSlots;
constexpr int BackdropUnit = MaskUnit + 1;
/// Creating a texture binds it, which must not disturb the units that a batch draws from.
constexpr int ScratchUnit = BackdropUnit + 1;
constexpr int FirstMaterialUnit = ScratchUnit + 1;

/// A target that takes no more than this share of the screen, such as a step of a popup's blurred backdrop, is small.
constexpr int SmallTargetShare = 9;

inline bool IsSmallTarget(Vector2Int size, Vector2Int screen) {
  return int64_t{size.x} * size.y * SmallTargetShare <= int64_t{screen.x} * screen.y;
}

}  // namespace Engine
