#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/rect.h"

namespace Engine {

class Texture;

/// An area of a texture, with the point that it turns about and the border that slicing leaves unstretched.
class Sprite : public RefCounted {
 public:
  static constexpr float DefaultPixelsPerUnit = 100;

  /// The whole texture, with the pivot in the middle.
  explicit Sprite(Ref<Engine::Texture> texture);
  Sprite(Ref<Engine::Texture> texture, Rect area, Vector2 pivot = Vector2::Half, Vector4 border = {});

  /// A built-in SVG, PNG or JPEG file, by its path from the root of the source tree or in the streaming assets. Each is
  /// read once and shared. Throws IoError or FormatError.
  static Ref<Sprite> Load(std::string_view path);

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
  Rect Uv() const;
};

/// Templates spell a sprite "path", optionally followed by "; border=left bottom right top", "; pivot=x y" and
/// "; pixelsPerUnit=200". A texture is a path. Either may be "none", and in a bundle
/// may name a picture of that bundle.
void ParseField(std::string_view text, Ref<Sprite>& value);
void ParseField(std::string_view text, Ref<Texture>& value);

}  // namespace Engine
