/*
 * Streams float samples to disk as 16-bit little-endian PCM behind a header whose sizes are known
 * only at the end. The constructor reserves the header's bytes as zeros, captures append
 * interleaved frames after them, and stopping goes back to fill the header in.
 */
#include "game/app/sound/wave_file_creator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/errors.h"

namespace Game {
namespace {

constexpr int HeaderSize = 44;
constexpr int BytesPerSample = 2;
constexpr int PcmFormat = 1;

}  // namespace

WaveFileCreator::WaveFileCreator(std::string path, int channels, int samplingRate)
    : _path(std::filesystem::path(path).has_extension() ? path : path + ".wav"),
      _channels(channels),
      _samplingRate(samplingRate),
      _file(_path, std::ios::binary) {
  _file << std::string(HeaderSize, '\0');
  CheckFile();
}

int16_t WaveFileCreator::ConvertFloatPcmToShortPcm(float sample) {
  // NaN is caught first because clamping lets it through, and converting it to an integer is
  // undefined. 1.0 gives 32767, and -1.5 stops at -32768.
  return std::isnan(sample) ? 0 : static_cast<int16_t>(std::clamp(sample * 32767, -32768.0f, 32767.0f));
}

void WaveFileCreator::CapturePcm(std::span<const float> left, std::span<const float> right) {
  // The left side sets the frame count, so with two channels `right` must be at least as long.
  for (size_t frame = 0; frame < left.size(); ++frame) {
    WriteNumber(ConvertFloatPcmToShortPcm(left[frame]), BytesPerSample);
    if (_channels > 1) WriteNumber(ConvertFloatPcmToShortPcm(right[frame]), BytesPerSample);
  }
  CheckFile();
}

void WaveFileCreator::StopAndWrite() {
  const auto length = static_cast<uint32_t>(_file.tellp());
  _file.seekp(0) << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 100 stereo frames make 444 bytes, so 436 goes
  // here and 400 before the samples.
  WriteNumber(length - 8, 4);
  _file << "WAVEfmt ";
  WriteNumber(16, 4);
  WriteNumber(PcmFormat, 2);
  WriteNumber(_channels, 2);
  WriteNumber(_samplingRate, 4);
  WriteNumber(_samplingRate * _channels * BytesPerSample, 4);
  WriteNumber(_channels * BytesPerSample, 2);
  WriteNumber(BytesPerSample * 8, 2);
  _file << "data";
  WriteNumber(length - HeaderSize, 4);
  _file.close();
  // Closing flushes what is still buffered, so only a check after it catches a failure there.
  CheckFile();
}

void WaveFileCreator::WriteNumber(uint32_t value, int byteCount) {
  for (int index = 0; index < byteCount; ++index) _file.put(static_cast<char>(value >> (8 * index)));
}

void WaveFileCreator::CheckFile() const {
  if (!_file) throw IoError("Cannot write " + _path);
}

}  // namespace Game
