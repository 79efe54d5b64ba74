#pragma once

#include <string>

#include "pumice/prelude.h"

namespace Pumice::ADV {

/// The story engine's settings, which the instance's starter carries. Text speeds are seconds to a character.
struct ADVConfig {
  std::string StartSceneName = "Main";
  /// Played when an instance starts, and passed over silently when a script has no such scene.
  std::string InitializeSceneName = "Initialize";
  std::string MultipleSpeakerSeparator = "・";
  float MaxTextSpeed = 1;
  float MinTextSpeed = 0;
  float DefaultTextSpeed = 0.2f;
  /// Seconds between pages in auto mode.
  float AutoInterval = 1;
  float AutoMinWaitPerChar = 0.05f;
  float AutoMinWaitBase = 1;
  float DefaultBgmFadeTime = 1;
  float DefaultSeFadeTime = 0;
  /// What a message is expected to fit in; longer ones are reported to the script's writer.
  int MaxTextRow = 2;
  int MaxTextLength = 22;
};

}  // namespace Pumice::ADV
