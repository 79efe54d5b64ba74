#pragma once

#include <string>

#include "engine/core/format.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// Where the files of the stories lie among the downloads. Folders under "ondemand" are fetched when first needed.
class ADVFolderPath {
 public:
  /// The built-in template of a story instance.
  static constexpr std::string_view AdvPrefabPath = "ADV";
  static constexpr std::string_view CharacterFolderPath = "";
  static constexpr std::string_view BackgroundFolderPath = "adv/ondemand/background";
  static constexpr std::string_view ItemFolderPath = "";
  static constexpr std::string_view SoundFolderPath = "";
  static constexpr std::string_view EffectFolderPath = "";
  static constexpr std::string_view TransparentLayerFolderPath = "adv/ondemand/layer";
  static constexpr std::string_view ScenarioDataFolderPath = "adv/ondemand/scenario";
  static constexpr std::string_view TableFolderPath = "adv/settings";
  static constexpr std::string_view CharacterIconFolderPath = "adv/ondemand/chara_icon";
  static constexpr std::string_view BGMFolderPath = "adv/ondemand/bgm";
  static constexpr std::string_view VoiceFolderPath = "adv/ondemand/voice";
  static constexpr std::string_view SEFolderPath = "adv/se";

  static std::string GetCharacterIconPath(int characterId) {
    return Format("{0}/adv_icon_{1:000}.png", CharacterIconFolderPath, characterId);
  }
};

}  // namespace Pumice::ADV
