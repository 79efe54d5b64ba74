/*
 * Drives one clip by its speed alone: 0 holds it, 1 opens the module and -1 closes it.
 */
#include "pumice/scene/single_animation_module_base.h"

#include "pumice/extensions/animation_extensions.h"

namespace Pumice {

REGISTER(SingleAnimationModuleBase);

void SingleAnimationModuleBase::Awake() {
  _animationCache = GetComponent<Animation>();
  _animationStateCache = _animationCache->States().First();
  _animationStateCache->Speed = 0;
}

Task<> SingleAnimationModuleBase::OpenAsync() {
  _animationStateCache->Speed = 1;
  return WaitFinishedAsync(_animationCache);
}

Task<> SingleAnimationModuleBase::CloseAsync() {
  // Running backwards needs a start at the end: at -1 the normalized time goes from 1 down to 0.
  _animationStateCache->SetNormalizedTime(1);
  _animationStateCache->Speed = -1;
  _animationCache->Play(_animationStateCache->Name());
  return WaitFinishedAsync(_animationCache);
}

}  // namespace Pumice
