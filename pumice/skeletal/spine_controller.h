#pragma once

#include "pumice/skeletal/attachable_spine_initializer.h"

namespace Pumice::Spine {

/// A skeletal figure on screen: it loads a model into the renderer beside it, then plays animations on tracks and
/// changes skins. A load must have completed before anything is played.
class SpineControllerBase : public Engine::Component {
  COMPONENT(SpineControllerBase, Engine::Component);

 public:
  virtual Task<> InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                                 Array<std::string> motionListFileNames, float scale) = 0;
  virtual Task<> InitializeWithPartsAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                                          std::string defaultSkinName, Array<std::string> motionListFileNames,
                                          float scale, Array<std::string> partsName) = 0;
  template <class... Names>
  Task<> InitializeWithPartsAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName, std::string defaultSkinName,
                                  Array<std::string> motionListFileNames, float scale, Names... partsName) {
    return InitializeWithPartsAsync(std::move(loader), std::move(spineName), std::move(defaultSkinName),
                                    std::move(motionListFileNames), scale,
                                    Array<std::string>{std::string(partsName)...});
  }

  /// In place of whatever the track plays. Throws ArgumentError for an animation the model lacks.
  void SetAnimation(std::string_view animationName, int trackNumber, bool isLoop);
  /// After what the track plays, with a delay in seconds.
  void AddAnimation(std::string_view animationName, int trackNumber, bool isLoop, float delay);
  /// Ends at the next completion on any track; a looping animation completes at the end of every cycle.
  Task<> WaitUntilPlayAnimationAsync();
  /// Throws ArgumentError, changing nothing, for a skin the model lacks.
  virtual void SetSkin(std::string_view skinName) = 0;

  /// Empty before the first load.
  const Ref<Engine::Skeletal::AnimationState>& AnimationState() const { return _animationState; }

 protected:
  Engine::Skeletal::AnimationState& LoadedState() const;

  std::string _defaultSkinName;
  float _defaultScale = 1;
  Ref<Engine::Skeletal::AnimationState> _animationState;
};

/// The loads, which differ only in the renderer they fill.
template <class TRenderer>
class RendererSpineController : public SpineControllerBase {
  GENERIC_COMPONENT(RendererSpineController, (SpineControllerBase));

 public:
  Task<> InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                         Array<std::string> motionListFileNames, float scale) final {
    const auto initializer =
        New<SpineInitializer>(std::move(loader), Renderer(), _defaultSkinName, scale * _defaultScale);
    co_await initializer->InitializeAsync(spineName, motionListFileNames);
    _animationState = Renderer()->AnimationState();
  }
  Task<> InitializeWithPartsAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName, std::string defaultSkinName,
                                  Array<std::string> motionListFileNames, float scale,
                                  Array<std::string> partsName) final {
    const auto initializer =
        New<AttachableSpineInitializer>(std::move(loader), Renderer(), _defaultSkinName, scale * _defaultScale);
    const Ref<Skeleton> dressed =
        co_await initializer->InitializeWithPartsAsync(spineName, defaultSkinName, motionListFileNames, partsName);
    Wear(dressed);
    _animationState = Renderer()->AnimationState();
  }
  using SpineControllerBase::InitializeWithPartsAsync;

 protected:
  /// The renderer beside it, found on the same object unless the editor names one.
  virtual Ref<TRenderer>& Renderer() = 0;
  /// Takes the skeleton that the parts dressed.
  virtual void Wear(const Ref<Skeleton>& dressed) {}

  void Awake() override {
    if (!Renderer()) Renderer() = GetComponent<TRenderer>();
  }
};

/// Beside a figure in the world. Parts show there only through regions that replace the base's of the same name:
/// the renderer keeps its own skeleton.
class SpineController : public RendererSpineController<SkeletonRenderer> {
  COMPONENT(SpineController, RendererSpineController);

 public:
  void SetSkin(std::string_view skinName) override;

 private:
  Ref<SkeletonRenderer>& Renderer() override { return _skeletonAnimation; }

  Ref<SkeletonRenderer> _skeletonAnimation;
};

/// Beside a figure on a canvas; a figure with parts wears their "CustomSkin".
class UISpineController : public RendererSpineController<SkeletonGraphic> {
  COMPONENT(UISpineController, RendererSpineController);

 public:
  /// Resets the slots to the setup pose, even for the skin it wears, and shows the change in the same frame.
  void SetSkin(std::string_view skinName) override;

  const Ref<SkeletonGraphic>& Graphic() const { return _skeletonGraphic; }

 private:
  Ref<SkeletonGraphic>& Renderer() override { return _skeletonGraphic; }
  void Wear(const Ref<Skeleton>& dressed) override;

  Ref<SkeletonGraphic> _skeletonGraphic;
};

}  // namespace Pumice::Spine
