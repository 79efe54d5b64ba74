#pragma once

#include "game/live/show/start/live_start_cutin_module_base.h"
#include "shared/objects/card.h"

namespace Game {

/// The start of an all-star live: a wall of the deck's cards.
class TowerStartCutinModule : public LiveStartCutinModuleBase {
  COMPONENT(TowerStartCutinModule, LiveStartCutinModuleBase);

 public:
  static Task<> ShowAsync(Array<Ref<Card>> cards, Ref<ModuleBase> caller);

 private:
  Task<> AddIconsAsync(Array<Ref<Card>> cards);

  Ref<RawImage> _iconOriginal;
};

}  // namespace Game
