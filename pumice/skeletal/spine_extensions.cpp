#include "pumice/skeletal/spine_extensions.h"

namespace Pumice::Spine::SpineExtensions {

void ShiftData(AtlasRegion& region, Engine::Rect rect, float textureWidth, float textureHeight,
               Engine::Vector2Int originalPageSize) {
  region.Page->Width = static_cast<int>(textureWidth);
  region.Page->Height = static_cast<int>(textureHeight);
  // What one of the declared page's pixels became in the packed texture: 1 unless the packer shrank the page.
  const float across = originalPageSize.x > 0 ? rect.width * textureWidth / static_cast<float>(originalPageSize.x) : 1;
  const float down = originalPageSize.y > 0 ? rect.height * textureHeight / static_cast<float>(originalPageSize.y) : 1;
  const auto scaled = [](int value, float factor) { return static_cast<int>(static_cast<float>(value) * factor); };
  region.X = static_cast<int>(rect.x * textureWidth + static_cast<float>(region.X) * across);
  region.Y = static_cast<int>((1 - rect.y - rect.height) * textureHeight + static_cast<float>(region.Y) * down);
  if (across != 1 || down != 1) {
    region.Width = scaled(region.Width, region.Rotate ? down : across);
    region.Height = scaled(region.Height, region.Rotate ? across : down);
    region.OriginalWidth = scaled(region.OriginalWidth, across);
    region.OriginalHeight = scaled(region.OriginalHeight, down);
    region.OffsetX *= across;
    region.OffsetY *= down;
  }
  UpdateUv(region);
}

void ReplaceData(AtlasRegion& region, const AtlasRegion& data) {
  // All of the other's placement; the page and the name stay the region's own.
  Engine::Ref<Engine::Skeletal::AtlasPage> page = std::move(region.Page);
  std::string name = std::move(region.Name);
  region = data;
  region.Page = std::move(page);
  region.Name = std::move(name);
  UpdateUv(region);
}

}  // namespace Pumice::Spine::SpineExtensions
