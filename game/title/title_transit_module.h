#pragma once

#include "game/prelude.h"
#include "pumice/scene/module_base.h"

namespace Game {

/// Covers the screen from the end of the title until the next scene is ready, and then parts like a curtain.
class TitleTransitModule : public ModuleBase {
  COMPONENT(TitleTransitModule, ModuleBase);

 public:
  Task<> CloseAsync() override;

 private:
  Ref<Animation> _animation;
};

}  // namespace Game
