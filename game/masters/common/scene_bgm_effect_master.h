#pragma once

#include "game/masters/master.h"

namespace Game {

/// How the music sounds in one scene.
struct SceneBGMEffectMaster : MasterBase<int, SceneBGMEffectMaster> {
  int Id = 0;
  NullableString SceneName;  ///< The presenter's name without "Presenter".
  float Volume = 0.0f;
  Array<float> BandpassFilterValue;  ///< The low and the high cut-off, 0 to 1.
  MASTER(SceneBGMEffectMaster, (Id), Id, SceneName, Volume, BandpassFilterValue);
};

}  // namespace Game
