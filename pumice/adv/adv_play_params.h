#pragma once

#include "engine/core/map.h"
#include "engine/math/vector.h"
#include "engine/serialization/record.h"
#include "pumice/prelude.h"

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

/// The story engine's own settings. Text speeds are seconds to a character.
struct ADVConfig {
  float MinTextSpeed = 0;
  float MaxTextSpeed = 1;
  float DefaultTextSpeed = 0.2f;
};

/// The pace at which stories, and the lines of characters on menus, are played.
class ADVPlayParams {
 public:
  static ADVPlayParams& Instance();

  /// Seconds to a typed character.
  float TextSpeed() const;
  /// The factor on every duration.
  float ViewSpeed() const { return IsSkip ? 0 : MasterViewSpeed; }

  ADVConfig Config;
  Ref<ADVUserConfig> UserConfig;
  bool IsSkip = false;
  float MasterViewSpeed = 1;
};

/// The setting tables of the stories.
struct ADVTable {
  /// Where a face lies on its picture, in pixels.
  static inline Map<std::string, Vector2> CharacterFacePosition;
};

}  // namespace Pumice::ADV
