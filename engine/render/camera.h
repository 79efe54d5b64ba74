#pragma once

#include <optional>

#include "engine/math/matrix.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {

/// Looks along its z axis and draws the renderers and canvases of its layers, to the screen or into a texture. There is
/// no depth buffer: things are drawn by sorting order, then from far to near. By default it shows 10.8 units from top
/// to bottom, which is 100 canvas pixels to a unit.
class Camera : public Component {
  COMPONENT(Camera, Component);

 public:
  /// The frontmost enabled camera that draws to the screen.
  static Ref<Camera> Main();

  bool IsOrthographic() const { return _orthographic; }
  void SetOrthographic(bool isOrthographic) { _orthographic = isOrthographic; }
  /// Half the height of the view.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  /// Degrees from top to bottom.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

  /// Cameras draw from the lowest depth to the highest.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  /// One bit to a layer.
  void SetCullingMask(int mask) { _cullingMask = mask; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1); }
  /// On the screen, a transparent background leaves what other cameras have drawn.
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }
  const Ref<RenderTexture>& TargetTexture() const { return _targetTexture; }
  void SetTargetTexture(Ref<RenderTexture> texture) { _targetTexture = std::move(texture); }

  Vector2Int TargetSize() const;
  float Aspect() const;
  /// The height of the view at a distance, in world units.
  float ViewHeightAt(float distance) const;
  Matrix4 ViewProjection() const;
  /// Screen points are pixels of the target; their z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  bool HasPostEffect() const;
  /// How far from a pixel its post effects read, in pixels: none when one of them cannot say.
  std::optional<int> PostEffectReach() const;
  /// Runs the post effects on its object in order. Both textures are overwritten.
  void ApplyPostEffect(const Ref<RenderTexture>& source, const Ref<RenderTexture>& result) const;

  bool ReadAttribute(std::string_view name, std::string_view value) override;

 private:
  bool _orthographic = true;
  float _orthographicSize = 5.4f;
  float _fieldOfView = 60;
  /// On a narrower target the view grows taller instead of losing its sides.
  float _minAspect = 0;
  float _depth = 0;
  int _cullingMask = ~0;
  Color _background = Color::Clear;
  Ref<RenderTexture> _targetTexture;
};

/// A pass over the picture of the camera on its object, while it is enabled.
class PostEffect : public Component {
  COMPONENT(PostEffect, Component);

 public:
  const Ref<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Ref<Material> material) { _material = std::move(material); }
  /// Draws `source` through the material. An override must leave the scene as it is.
  virtual void Render(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);
  /// How far from each pixel of `destination` it reads `source`, in pixels, if it knows. Its camera can then draw
  /// only the part of the picture that is shown.
  virtual std::optional<int> Reach() const { return std::nullopt; }

 private:
  Ref<Material> _material;
};

}  // namespace Engine
