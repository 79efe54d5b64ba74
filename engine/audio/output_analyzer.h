#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/ref.h"

namespace Engine {

/// Listens to "MasterOut" for as long as it lives.
class OutputAnalyzer : public RefCounted {
 public:
  static constexpr int SpectrumBands = 512;

  using PcmCallback = std::function<void(std::span<const float> left, std::span<const float> right)>;

  OutputAnalyzer();
  OutputAnalyzer(const OutputAnalyzer&) = delete;
  ~OutputAnalyzer() override;

  /// Writes the level of each of the `SpectrumBands` bands, 46.875 Hz apart, of what is being heard. A level is the
  /// amplitude in steps of a 16-bit sample and at least 1, so its logarithm runs from 0 to about 4.5.
  void GetSpectrumLevels(std::span<float> levels);

  /// Hands over, `frames` at a time, all that has been mixed since the last call. Call it every frame: the mixer keeps
  /// only the last third of a second for it.
  void CapturePcm(int frames, const PcmCallback& callback);

 private:
  class Spectrum;

  std::unique_ptr<Spectrum> _spectrum;
  int64_t _capturedUntil;
};

}  // namespace Engine
