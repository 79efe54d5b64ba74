#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Shader;
class Texture;

/// How a colour meets what is already there. Whether a picture is premultiplied is a matter of its PixelFormat.
ENUM(BlendMode, uint8_t, Normal, Additive, Multiply);

/// A shader with values for its properties. Materials are shared; `Clone` one to change it for a single object.
/// Those without a shader differ only in colour, texture and blending, and do not break batches.
class Material : public RefCounted {
 public:
  /// A value for one uniform: a texture, or up to four numbers.
  struct Property {
    std::string Name;
    Vector4 Value;
    Ref<Engine::Texture> Texture;
  };

  Material() = default;
  /// Throws ArgumentError when there is no such shader.
  explicit Material(std::string_view shaderName);

  /// Reads "Shader/Name; _Number=2; _Vector=1,2; _Tint=#f80; KEYWORD; additive", in which every item is optional.
  /// Throws FormatError.
  static Ref<Material> Parse(std::string_view description);
  Ref<Material> Clone() const { return New<Material>(*this); }

  /// Multiplies the vertex colours; also reached as the property "_Color".
  Engine::Color Color = Engine::Color::White;
  /// Shown by meshes that name no texture themselves; also reached as the property "_MainTex".
  Ref<Texture> MainTexture;
  BlendMode Blend = BlendMode::Normal;

  /// Null for the standard look.
  const Shader* GetShader() const { return _shader; }
  bool HasProperty(std::string_view name) const;
  const std::vector<Property>& Properties() const { return _properties; }

  /// A property that was never set reads as zero.
  Vector4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Engine::Color GetColor(std::string_view name) const;
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }
  void SetColor(std::string_view name, Engine::Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  void SetTexture(std::string_view name, Ref<Texture> texture);

  const std::vector<std::string>& Keywords() const { return _keywords; }
  bool IsKeywordEnabled(std::string_view keyword) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);

 private:
  void Apply(std::string_view settings);
  void ApplyItem(std::string_view item);
  const Property* Find(std::string_view name) const;
  Property& FindOrAdd(std::string_view name);

  const Shader* _shader = nullptr;
  std::vector<Property> _properties;
  std::vector<std::string> _keywords;
};

inline void ParseField(std::string_view text, Ref<Material>& value) { value = Material::Parse(text); }

}  // namespace Engine
