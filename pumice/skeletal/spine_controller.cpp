/*
 * Forwards playback and skin changes to a figure that has been loaded. Every playback call goes
 * through one check that a load has stored the animation state. The skin methods skip that check
 * and work on the renderer's skeleton directly.
 */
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
  // TrySetResult ignores repeats, so a looping animation that completes again before this
  // coroutine resumes causes no error.
  const auto listener = LoadedState().OnComplete().Subscribe([completed](const auto&) { completed.TrySetResult(); });
  co_await completed.GetTask();
}

// Leaves the slots without the reset to the setup pose that the canvas controller adds.
void SpineController::SetSkin(std::string_view skinName) { _skeletonAnimation->GetSkeleton()->SetSkin(skinName); }

void UISpineController::Wear(const Ref<Skeleton>& dressed) {
  _skeletonGraphic->Figure().SetSkeleton(dressed);
  dressed->SetSlotsToSetupPose();
}

void UISpineController::SetSkin(std::string_view skinName) {
  const Ref<Skeleton>& skeleton = _skeletonGraphic->GetSkeleton();
  skeleton->SetSkin(skinName);
  skeleton->SetSlotsToSetupPose();
  _skeletonGraphic->LateUpdate();
}

}  // namespace Pumice::Spine
