#pragma once

#include "game/app/modules/zvn_module_base.h"

namespace Game {

class MultiReleaseAnimationView;
class OneEachReleaseAnimationView;

/// Announces, once each, the songs that have become playable since the last visit.
class NewReleaseAnimationModule : public ZVNModuleBase {
  COMPONENT(NewReleaseAnimationModule, ZVNModuleBase);

 public:
  static bool HasPerformance();
  Task<> PlayAnimationAsync();

 private:
  Ref<OneEachReleaseAnimationView> _oneEachView;
  Ref<MultiReleaseAnimationView> _multiView;
};

}  // namespace Game
