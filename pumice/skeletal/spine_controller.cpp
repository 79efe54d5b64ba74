#include "pumice/skeletal/spine_controller.h"

#include "engine/core/errors.h"

namespace Pumice::Spine {

using namespace Engine;

REGISTER(SpineControllerBase, _defaultSkinName, _defaultScale);
REGISTER(SpineController);
REGISTER(UISpineController);

Skeletal::AnimationState& SpineControllerBase::LoadedState() const {
  if (!_animationState) throw InvalidOperationError("The figure has not been loaded.");
  return *_animationState;
}

void SpineControllerBase::SetAnimation(std::string_view animationName, int trackNumber, bool isLoop) {
  LoadedState().SetAnimation(trackNumber, animationName, isLoop);
}

void SpineControllerBase::AddAnimation(std::string_view animationName, int trackNumber, bool isLoop, float delay) {
  LoadedState().AddAnimation(trackNumber, animationName, isLoop, delay);
}

Task<> SpineControllerBase::WaitUntilPlayAnimationAsync() {
  const TaskCompletionSource<> completed;
  const auto listener = LoadedState().OnComplete().Subscribe([completed](const auto&) { completed.TrySetResult(); });
  co_await completed.GetTask();
}

void SpineController::Awake() {
  if (!_skeletonAnimation) _skeletonAnimation = GetComponent<SkeletonRenderer>();
}

Task<> SpineController::InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                                        Array<std::string> motionListFileNames, float scale) {
  const auto initializer =
      New<SpineInitializer>(std::move(loader), _skeletonAnimation, _defaultSkinName, scale * _defaultScale);
  co_await initializer->InitializeAsync(spineName, motionListFileNames);
  _animationState = _skeletonAnimation->AnimationState();
}

Task<> SpineController::InitializeWithPartsAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                                                 std::string defaultSkinName, Array<std::string> motionListFileNames,
                                                 float scale, Array<std::string> partsName) {
  const auto initializer =
      New<AttachableSpineInitializer>(std::move(loader), _skeletonAnimation, _defaultSkinName, scale * _defaultScale);
  co_await initializer->InitializeWithPartsAsync(spineName, defaultSkinName, motionListFileNames, partsName);
  _animationState = _skeletonAnimation->AnimationState();
}

void SpineController::SetSkin(std::string_view skinName) { _skeletonAnimation->GetSkeleton()->SetSkin(skinName); }

void UISpineController::Awake() {
  if (!_skeletonGraphic) _skeletonGraphic = GetComponent<SkeletonGraphic>();
}

Task<> UISpineController::InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                                          Array<std::string> motionListFileNames, float scale) {
  const auto initializer =
      New<SpineInitializer>(std::move(loader), _skeletonGraphic, _defaultSkinName, scale * _defaultScale);
  co_await initializer->InitializeAsync(spineName, motionListFileNames);
  _animationState = _skeletonGraphic->AnimationState();
}

Task<> UISpineController::InitializeWithPartsAsync(Ref<Pumice::IAssetLoader> loader, std::string spineName,
                                                   std::string defaultSkinName, Array<std::string> motionListFileNames,
                                                   float scale, Array<std::string> partsName) {
  const auto initializer =
      New<AttachableSpineInitializer>(std::move(loader), _skeletonGraphic, _defaultSkinName, scale * _defaultScale);
  const Ref<Skeleton> dressed =
      co_await initializer->InitializeWithPartsAsync(spineName, defaultSkinName, motionListFileNames, partsName);
  _skeletonGraphic->Figure().SetSkeleton(dressed);
  dressed->SetSlotsToSetupPose();
  _animationState = _skeletonGraphic->AnimationState();
}

void UISpineController::SetSkin(std::string_view skinName) {
  const Ref<Skeleton>& skeleton = _skeletonGraphic->GetSkeleton();
  skeleton->SetSkin(skinName);
  skeleton->SetSlotsToSetupPose();
  _skeletonGraphic->LateUpdate();
}

}  // namespace Pumice::Spine
