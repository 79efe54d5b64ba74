#pragma once

#include <string>

#include "engine/core/format.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// Where the files of the stories lie among the downloads.
class ADVFolderPath {
 public:
  static std::string GetCharacterIconPath(int characterId) {
    return Format("adv/ondemand/chara_icon/adv_icon_{0:D3}.png", characterId);
  }
};

}  // namespace Pumice::ADV
