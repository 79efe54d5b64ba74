#pragma once

#include <cstdint>
#include <thread>

#include "engine/audio/mixer/bus_effects.h"
#include "engine/audio/mixer/output_clock.h"

namespace Engine {

class Mixer;

/// Pulls the mixer in real time: for the sound device or, when there is none, for nobody.
class AudioOutput {
 public:
  explicit AudioOutput(Mixer& mixer);
  ~AudioOutput();

  bool HasDevice() const { return _device != 0; }
  double HeardFrame();

 private:
  void Fill(std::span<AudioFrame> buffer);
  void RunSilently(std::stop_token stop);

  Mixer& _mixer;
  OutputClock _clock;
  AudioBlock _block;
  size_t _framesLeftInBlock = 0;
  bool _hasSubsystem = false;
  uint32_t _device = 0;
  std::jthread _silentThread;
};

}  // namespace Engine
