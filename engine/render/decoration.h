#pragma once

#include <optional>

#include "engine/render/mesh.h"

/// The fields of a Decoration, for the REGISTER of a component that has one.
#define DECORATION_FIELDS \
  _radius, _outline, _outlineColor, _hollow, _softness, _gradient, _gradientAngle, _shadow, _shadowColor, _shadowOffset

namespace Engine {

/// What turns a component's plain rectangle into a panel, a pill, a ring or a glow. Lengths are in canvas pixels.
class Decoration {
 public:
  /// Top left, top right, bottom right, bottom left.
  Vector4 Radii() const { return _radius; }
  void SetRadii(Vector4 radii) { Decorate(_radius, radii); }
  void SetRadius(float radius) { SetRadii(Vector4::One * radius); }
  /// The outline lies inside the rectangle.
  void SetOutline(float width) { Decorate(_outline, width); }
  Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { Decorate(_outlineColor, color); }
  /// Draws nothing but the outline, in the main colour.
  void SetHollow(bool isHollow) { Decorate(_hollow, isHollow); }
  /// The width over which the edge fades.
  void SetSoftness(float width) { Decorate(_softness, width); }
  /// The colour that the main colour runs into.
  const std::optional<Color>& Gradient() const { return _gradient; }
  void SetGradient(std::optional<Color> end) { Decorate(_gradient, end); }
  /// 0 runs to the right and -90 downwards.
  void SetGradientAngle(float degrees) { Decorate(_gradientAngle, degrees); }
  /// How far a shadow or glow reaches beyond the edge.
  void SetShadow(float reach) { Decorate(_shadow, reach); }
  void SetShadowColor(Color color) { Decorate(_shadowColor, color); }
  void SetShadowOffset(Vector2 offset) { Decorate(_shadowOffset, offset); }

 protected:
  ~Decoration() = default;

  virtual void OnDecorationChanged() = 0;
  /// Adds the rectangle, showing `uv` of an optional texture. The alpha of `color` fades all of it.
  void AddDecorated(Mesh& mesh, Rect rect, Color color, const Ref<Texture>& texture = nullptr, Rect uv = WholeUv) const;

  Vector4 _radius;
  float _outline = 0;
  Color _outlineColor = Color::White;
  bool _hollow = false;
  float _softness = 0;
  std::optional<Color> _gradient;
  float _gradientAngle = 0;
  float _shadow = 0;
  Color _shadowColor{0, 0, 0, 0.5f};
  Vector2 _shadowOffset;

 private:
  template <class T>
  void Decorate(T& field, const T& value) {
    if (std::exchange(field, value) != value) OnDecorationChanged();
  }
};

}  // namespace Engine
