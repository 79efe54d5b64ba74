#pragma once

#include <functional>
#include <string>

#include "engine/reactive/subject.h"
#include "engine/serialization/record.h"
#include "pumice/adv/adv_config.h"
#include "pumice/adv/adv_singleton_data.h"
#include "pumice/prelude.h"

namespace Pumice {
class BGMPlayer;
}

namespace Pumice::ADV {

/// The player's story settings.
struct ADVUserConfig : RefCounted {
  float VoiceVolume = 1;
  float BgmVolume = 1;
  float SeVolume = 1;
  bool VoiceMute = false;
  bool BgmMute = false;
  bool SeMute = false;
  bool Auto = false;
  /// Seconds to a character.
  float TextSpeed = 0;
  RECORD(ADVUserConfig, VoiceVolume, BgmVolume, SeVolume, VoiceMute, BgmMute, SeMute, Auto, TextSpeed);
};

/// What the whole story engine reads during a play: the pace, skip mode, the settings and the volumes. A story plays
/// on a temporary copy (`CreateTemp`), so that what it changes ends with it; a host sets its wishes on the persistent
/// record before it starts one.
class ADVPlayParams : public ADVSingletonDataBase<ADVPlayParams> {
 public:
  void CopyFrom(const ADVPlayParams& other) override;

  /// Seconds to a typed character.
  float TextSpeed() const;
  /// The factor on every duration of a wait or an effect: 0 in skip mode.
  float ViewSpeed() const { return IsSkipMode ? 0 : MasterViewSpeed; }

  /// Fills in the texts' 【key】 tokens for this play; may be empty.
  std::function<std::string(const std::string& key)> ConvertLimitedRule;
  float MasterViewSpeed = 1;
  bool IsSkipMode = false;
  /// Offers every branch of a condition as a choice.
  bool IsSelectCondMode = false;
  ADVConfig Config;
  bool HasConfig = false;
  Ref<ADVUserConfig> UserConfig;
  /// The player that story music must use; empty to let the story make its own.
  Ref<Pumice::BGMPlayer> BgmPlayer;
  bool PlayWithoutVoice = false;
  /// From 0 to 1.
  ReactiveProperty<float> VoiceVolume;
  ReactiveProperty<float> SeVolume;
  ReactiveProperty<float> BgmVolume;
};

}  // namespace Pumice::ADV
