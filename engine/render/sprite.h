#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// An area of a texture, with the point that it turns about and the border that slicing leaves unstretched.
class Sprite : public RefCounted {
 public:
  static constexpr float DefaultPixelsPerUnit = 100;

  /// The whole texture, with the pivot in the middle.
  explicit Sprite(Ref<Engine::Texture> texture) : Texture(std::move(texture)), Area(Rect::FromMinMax({}, Texture->Size())) {}
  Sprite(Ref<Engine::Texture> texture, Rect area, Vector2 pivot = Vector2::Half, Vector4 border = {})
      : Texture(std::move(texture)), Area(area), Pivot(pivot), Border(border) {}

  Ref<Engine::Texture> Texture;
  /// Pixels from the texture's lower left corner.
  Rect Area;
  /// As a fraction of the area.
  Vector2 Pivot = Vector2::Half;
  /// Pixels at the left, bottom, right and top.
  Vector4 Border;
  float PixelsPerUnit = DefaultPixelsPerUnit;
  std::string Name;

  /// Its size on a canvas.
  Vector2 Size() const { return Area.Size() * (DefaultPixelsPerUnit / PixelsPerUnit); }
  Rect Uv() const { return Rect::FromMinMax(Area.Min() / Texture->Size(), Area.Max() / Texture->Size()); }
};

}  // namespace Engine
