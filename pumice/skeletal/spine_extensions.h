#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/skeletal/atlas.h"

namespace Pumice::Spine::SpineExtensions {

using Engine::Skeletal::AtlasRegion;

/// Moves a region of a page that was packed into a larger texture to its place there: `rect` is where the page went,
/// in texture coordinates from the lower left, and `originalPageSize` the page's size as its atlas declares it. A page
/// that was shrunk in packing shrinks its regions alike.
void ShiftData(AtlasRegion& region, Engine::Rect rect, float textureWidth, float textureHeight,
               Engine::Vector2Int originalPageSize);
/// Takes the other region's placement, keeping its own page and name.
void ReplaceData(AtlasRegion& region, const AtlasRegion& data);
/// Sets the texture coordinates from the pixel area.
using Engine::Skeletal::UpdateUv;

}  // namespace Pumice::Spine::SpineExtensions
