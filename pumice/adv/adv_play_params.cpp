/*
 * Copies one set of play parameters into another and works out the typing speed from the player's
 * settings and the story configuration.
 */
#include "pumice/adv/adv_play_params.h"

#include "engine/math/scalar.h"
#include "engine/serialization/record_definition.h"
#include "pumice/sound/bgm_player.h"

namespace Pumice::ADV {

DEFINE_RECORD(ADVUserConfig);

void ADVPlayParams::CopyFrom(const ADVPlayParams& other) {
  ConvertLimitedRule = other.ConvertLimitedRule;
  MasterViewSpeed = other.MasterViewSpeed;
  IsSkipMode = other.IsSkipMode;
  IsSelectCondMode = other.IsSelectCondMode;
  Config = other.Config;
  HasConfig = other.HasConfig;
  // Copies the reference, so both parameter sets share one settings record.
  UserConfig = other.UserConfig;
  BgmPlayer = other.BgmPlayer;
  VoiceVolume.SetValue(other.VoiceVolume.Value());
  SeVolume.SetValue(other.SeVolume.Value());
  BgmVolume.SetValue(other.BgmVolume.Value());
  PlayWithoutVoice = other.PlayWithoutVoice;
}

float ADVPlayParams::TextSpeed() const {
  // The player's choice is held within the configured limits: with limits of 0.02 and 0.1, a
  // setting of 0.5 gives 0.1.
  if (UserConfig) return std::min(std::max(UserConfig->TextSpeed, Config.MinTextSpeed), Config.MaxTextSpeed);
  return HasConfig ? Config.DefaultTextSpeed : 0;
}

}  // namespace Pumice::ADV
