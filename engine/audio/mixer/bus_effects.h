#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/audio_format.h"

namespace Engine {

using AudioBlock = std::array<AudioFrame, AudioBlockFrames>;

/// The effect on a bus. The main thread sets it and the audio thread runs it; all memory is taken on construction.
class BusEffect {
 public:
  static constexpr int ParameterCount = 2;

  static std::unique_ptr<BusEffect> Reverb(float dryLevel);
  static std::unique_ptr<BusEffect> Echo(float dryLevel);
  static std::unique_ptr<BusEffect> Roll();
  static std::unique_ptr<BusEffect> LowPass();
  static std::unique_ptr<BusEffect> HighPass();

  virtual ~BusEffect() = default;

  std::string_view Name() const { return _name; }
  void SetParameter(int index, float value) { _parameters[index].store(value, std::memory_order_relaxed); }
  void SetBypass(bool bypass);

  /// Runs for as long as the bus is fed and then until its tail has died. Returns whether `block` holds sound.
  bool Run(AudioBlock& block, bool isFed);

 protected:
  BusEffect(std::string_view name, bool hasTail, float first, float second = 0);

  float Parameter(int index, float least, float most) const;

 private:
  virtual void Process(AudioBlock& block) = 0;
  /// Called when the effect is switched on, even if it was on.
  virtual void Engage() {}

  std::string_view _name;
  bool _hasTail;
  int _tailBlocksLeft = 0;
  std::array<std::atomic<float>, ParameterCount> _parameters;
  std::atomic<bool> _isBypassed = false;
  std::atomic<bool> _wasEngaged = false;
};

}  // namespace Engine
