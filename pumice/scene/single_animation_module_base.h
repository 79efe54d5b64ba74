#pragma once

#include "pumice/scene/module_base.h"

namespace Pumice {

/// A module that opens by playing the first clip of its object, which starts by itself, and closes by playing it back.
class SingleAnimationModuleBase : public ModuleBase {
  COMPONENT(SingleAnimationModuleBase, ModuleBase);

 public:
  Task<> OpenAsync() override;
  Task<> CloseAsync() override;

 protected:
  /// Holds the clip at its first frame.
  void Awake() override;

 private:
  Ref<Animation> _animationCache;
  Ref<AnimationState> _animationStateCache;
};

}  // namespace Pumice
