#pragma once

#include "game/prelude.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The player's story settings, as the device keeps them.
struct ADVUserConfigSaveData : SaveData<ADVUserConfigSaveData> {
  ADVUserConfigSaveData() { UserConfig->TextSpeed = 1.f / 12; }

  Ref<Pumice::ADV::ADVUserConfig> UserConfig = New<Pumice::ADV::ADVUserConfig>();
  RECORD(ADVUserConfigSaveData, UserConfig);
};

}  // namespace Game
