#pragma once

#include <fstream>
#include <span>
#include <string>

#include "game/prelude.h"

namespace Game {

/// Writes sound to a WAVE file of 16-bit samples as it comes. The file is playable once it has been stopped.
class WaveFileCreator {
 public:
  /// A path without an extension gets ".wav". Throws `IoError`, as do the others.
  WaveFileCreator(std::string path, int channels, int samplingRate);

  static int16_t ConvertFloatPcmToShortPcm(float sample);

  const std::string& FileFullPath() const { return _path; }
  /// With one channel, `right` is not read.
  void CapturePcm(std::span<const float> left, std::span<const float> right);
  void StopAndWrite();

 private:
  void WriteNumber(uint32_t value, int byteCount);
  void CheckFile() const;

  std::string _path;
  int _channels;
  int _samplingRate;
  std::ofstream _file;
};

}  // namespace Game
