#pragma once

#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/skeletal/animation_state.h"
#include "engine/skeletal/skeleton_assets.h"

namespace Engine::Skeletal {

/// Adds the skeleton's attachments in drawing order, in its own units with y up, tinted by `color`. Attachments of
/// one texture share a section, so a figure on one page is one batch.
void AddSkeletonMesh(Mesh& mesh, const Skeleton& skeleton, Color color);

/// What the world's and the canvas's figures share: the data they were made from, the skeleton and its animation.
class SkeletonFigure {
 public:
  Ref<SkeletonDataAsset> DataAsset;
  /// Set on the skeleton by `Initialize`, unless empty.
  std::string InitialSkinName;
  float TimeScale = 1;

  /// Makes a new skeleton and animation state from the data, dropping the old ones. Throws InvalidOperationError
  /// when the data has no figure, and ArgumentError for an initial skin that it lacks.
  void Initialize();
  bool IsValid() const { return _skeleton != nullptr; }

  const Ref<Skeleton>& GetSkeleton() const { return _skeleton; }
  /// Shows another skeleton of the same figure, with the same animation state.
  void SetSkeleton(Ref<Skeleton> skeleton) { _skeleton = std::move(skeleton); }
  const Ref<Skeletal::AnimationState>& AnimationState() const { return _state; }

  /// Moves the animations on; completions are reported meanwhile.
  void Advance(float seconds);
  /// Poses the skeleton from its animations.
  void Pose();

 private:
  Ref<Skeleton> _skeleton;
  Ref<Skeletal::AnimationState> _state;
};

/// A figure in the world, 100 of its units to a world unit, like other pixel renderers.
class SkeletonRenderer : public PixelRenderer {
  COMPONENT(SkeletonRenderer, PixelRenderer);

 public:
  SkeletonFigure& Figure() { return _figure; }
  const Ref<Skeleton>& GetSkeleton() const { return _figure.GetSkeleton(); }
  const Ref<Skeletal::AnimationState>& AnimationState() const { return _figure.AnimationState(); }
  /// See SkeletonFigure::Initialize.
  void Initialize();

 protected:
  void Update() override;
  void LateUpdate() override;
  void FillMesh(Mesh& mesh) override;

 private:
  SkeletonFigure _figure;
  std::string _initialSkinName;
};

/// A figure on a canvas, its origin at the rectangle's pivot, one of its units to a canvas pixel.
class SkeletonGraphic : public Graphic {
  COMPONENT(SkeletonGraphic, Graphic);

 public:
  SkeletonFigure& Figure() { return _figure; }
  const Ref<Skeleton>& GetSkeleton() const { return _figure.GetSkeleton(); }
  const Ref<Skeletal::AnimationState>& AnimationState() const { return _figure.AnimationState(); }
  /// See SkeletonFigure::Initialize.
  void Initialize();
  /// Poses the figure and rebuilds its mesh now rather than at the end of the frame.
  void LateUpdate() override;

 protected:
  void Update() override;
  void FillMesh(Mesh& mesh) override;

 private:
  SkeletonFigure _figure;
  std::string _initialSkinName;
};

}  // namespace Engine::Skeletal
