#pragma once

#include "game/live/show/start/live_start_cutin_module_base.h"
#include "game/masters/fwd.h"

namespace Game {

/// The start of a growth event's battle: the members facing the enemy.
class GrowthStartCutinModule : public LiveStartCutinModuleBase {
  COMPONENT(GrowthStartCutinModule, LiveStartCutinModuleBase);

 public:
  static Task<> ShowAsync(Array<Ref<CardMaster>> cards, Ref<GrowthBattleEnemyMaster> enemy, Ref<ModuleBase> caller);

 private:
  Array<Ref<RawImage>> _charaImages;
  Ref<RawImage> _enemyImage;
  Ref<RawImage> _enemyBackgroundImage;
};

}  // namespace Game
