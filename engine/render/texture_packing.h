#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/bitmap.h"

namespace Engine {

class Texture;

/// Several pictures in one texture, and where each went.
struct PackedTextures {
  Ref<Engine::Texture> Texture;
  /// One for each source in texture coordinates, from the lower left.
  std::vector<Rect> Rects;
  /// How much each side of every source was shrunk to fit: 1 when they kept their size.
  float Shrink = 1;
};

/// Packs pictures edge to edge, without gaps, into one texture of the given format no larger than `maxSize` a side.
/// When they do not fit at their size, all are shrunk alike until they do. Throws ArgumentError for no sources.
PackedTextures PackTextures(std::span<const Ref<Texture>> sources, int maxSize, PixelFormat format);

}  // namespace Engine
