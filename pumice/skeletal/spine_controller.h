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

/// Beside a figure in the world. Parts show there only through regions that replace the base's of the same name.
class SpineController : public SpineControllerBase {
  COMPONENT(SpineController, SpineControllerBase);

 public:
  Task<> InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                         Array<std::string> motionListFileNames, float scale) override;
  Task<> InitializeWithPartsAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName, std::string defaultSkinName,
                                  Array<std::string> motionListFileNames, float scale,
                                  Array<std::string> partsName) override;
  using SpineControllerBase::InitializeWithPartsAsync;
  void SetSkin(std::string_view skinName) override;

 protected:
  void Awake() override;

 private:
  Ref<SkeletonRenderer> _skeletonAnimation;
};

/// Beside a figure on a canvas; a figure with parts wears their "CustomSkin".
class UISpineController : public SpineControllerBase {
  COMPONENT(UISpineController, SpineControllerBase);

 public:
  Task<> InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                         Array<std::string> motionListFileNames, float scale) override;
  Task<> InitializeWithPartsAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName, std::string defaultSkinName,
                                  Array<std::string> motionListFileNames, float scale,
                                  Array<std::string> partsName) override;
  using SpineControllerBase::InitializeWithPartsAsync;
  /// Resets the slots to the setup pose, even for the skin it wears, and shows the change in the same frame.
  void SetSkin(std::string_view skinName) override;

  const Ref<SkeletonGraphic>& Graphic() const { return _skeletonGraphic; }

 protected:
  void Awake() override;

 private:
  Ref<SkeletonGraphic> _skeletonGraphic;
};

}  // namespace Pumice::Spine
