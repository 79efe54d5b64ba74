#pragma once

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// Overlay: over all cameras, with screen pixels for world units. Camera: filling one camera's view, sorted among its
/// sprites. World: wherever its transform puts it.
ENUM(RenderMode, int, Overlay, Camera, World);

/// The root of a tree of graphics, which are drawn in the tree's order. Unless it is in the world, the outermost canvas
/// covers the screen and is at least 1920x1080 (1080x1920 in portrait). Disabling one hides all below it.
class Canvas : public Component {
  COMPONENT(Canvas, Component);

 public:
  ~Canvas() override;

  /// The outermost canvas on or above a component's object.
  static Ref<Canvas> RootAbove(const Component& component);
  static Matrix4 OverlayProjection();

  /// A camera canvas without a camera is an overlay.
  RenderMode Mode() const;
  void SetMode(RenderMode mode);
  Ref<Camera> WorldCamera() const { return _worldCamera; }
  void SetWorldCamera(const Ref<Camera>& camera);
  /// The camera that touches go through; empty for an overlay.
  Ref<Camera> ViewingCamera() const;

  /// Higher is in front. Giving a nested canvas an order takes it out of its parent's order and masks.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverridesSorting(bool overrides) { _overrideSorting = overrides; }

  /// Screen pixels to one of the canvas's.
  float ScaleFactor() const;
  /// Catches up with the screen and the camera. The frame loop does this before input and before layout.
  void Fit();

  bool ReadAttribute(std::string_view name, std::string_view value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Fit(); }
  void OnFieldsChanged() override { Fit(); }

 private:
  Vector2 TargetSize() const;

  RenderMode _renderMode = RenderMode::Overlay;
  OptionalRef<Camera> _worldCamera;
  float _planeDistance = 10;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  /// Its rectangle was last set by `Fit`, and must be given back when it stops being the outermost.
  bool _isFitted = false;
};

/// Expand keeps all of the reference area on the screen; Width and Height keep that side's length.
ENUM(ScreenMatch, int, Expand, Width, Height);

/// Gives the canvas on its object another reference resolution than the standard one.
class CanvasScaler : public Component {
  COMPONENT(CanvasScaler, Component);

 public:
  static constexpr Vector2 StandardResolution{1920, 1080};

  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  void SetMatch(ScreenMatch match) { _match = match; }
  float ScaleFor(Vector2 screenSize) const;

 private:
  Vector2 _referenceResolution = StandardResolution;
  ScreenMatch _match = ScreenMatch::Expand;
};

}  // namespace Engine
