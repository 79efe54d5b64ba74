#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A named effect. Defining one at namespace scope registers it:
///
///     const Shader Gray("UI/Gray", R"(
///       uniform float _Amount;
///       vec4 Shade() { vec4 color = Standard(); return mix(color, vec4(vec3(color.g), color.a), _Amount); }
///     )", "_Amount=1");
///
/// `Shade` is GLSL ES 3.00 and returns a colour with premultiplied alpha; masks are applied after it. It may use
/// `Standard()` (the look without the effect), `MainTexture(uv)`, `Backdrop()` (what lies behind, blurred), the vertex
/// values `vColor` (premultiplied), `vUv`, `vUv1` and `vParameters`, `uTime` in seconds, `uTexelSize` and `uTargetSize`.
/// Its own uniforms are the properties of its materials, and a material's keywords are defined as macros.
///
/// A shader that calls `SharpBackdrop(offset)` sees what lies behind pixel for pixel instead, read at its own pixel
/// moved by `offset` in fractions of the target and held to the target's edges; its `Backdrop()` is then sharp too.
/// That is what an effect over the whole picture (a tear, a wave, a tint) draws from, at the price of one copy of the
/// target for each of its batches, or none when it covers the target.
class Shader {
 public:
  /// `defaults` are property values in the form that Material::Parse reads.
  Shader(std::string name, std::string source, std::string defaults = {});
  Shader(const Shader&) = delete;
  ~Shader();

  /// Null when there is none of that name.
  static const Shader* Find(std::string_view name);
  static const std::vector<const Shader*>& All();

  const std::string& Name() const { return _name; }
  const std::string& Source() const { return _source; }
  const std::string& Defaults() const { return _defaults; }
  bool ReadsBackdrop() const { return _readsBackdrop || _readsSharpBackdrop; }
  bool ReadsSharpBackdrop() const { return _readsSharpBackdrop; }
  /// Whether what it draws follows from its vertices, textures and properties alone: it reads neither the time nor the
  /// backdrop, nor where on the target it lands.
  bool KeepsItsLook() const { return _keepsItsLook; }
  /// Whether it has a uniform of that name.
  bool Declares(std::string_view property) const;

 private:
  std::string _name;
  std::string _source;
  std::string _defaults;
  bool _readsBackdrop;
  bool _readsSharpBackdrop;
  bool _keepsItsLook;
};

}  // namespace Engine
