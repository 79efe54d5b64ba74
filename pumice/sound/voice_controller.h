/*
 * Lets callers start, stop, pause and set the volume of a voice without knowing what produces it.
 */
#pragma once

#include <string>

#include "engine/audio/playback.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Anything that speaks.
class IVoiceController {
 public:
  // Virtual, so that deleting through this interface runs the derived destructor.
  virtual ~IVoiceController() = default;

  virtual Playback PlayVoice(const std::string& cueName, bool isLipSync) = 0;
  virtual void StopVoice() = 0;
  virtual void TogglePause(bool isPause) = 0;
  virtual void SetVolume(float volume) = 0;
};

}  // namespace Pumice
