#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/core/ref.h"

namespace Engine {

/// Sound that is made while it plays, such as a movie's: one thread writes it and one playback reads it. When it runs
/// dry the playback is silent and its time stands still; it ends only by being stopped.
class AudioStream : public RefCounted {
 public:
  explicit AudioStream(size_t capacityFrames = AudioSampleRate) : _ring(capacityFrames) {}

  size_t QueuedFrames() const { return _written.load() - _read.load(); }
  size_t FreeFrames() const { return _ring.size() - QueuedFrames(); }

  /// Queues as many frames as fit and returns their number.
  size_t Write(std::span<const AudioFrame> frames);

  /// For the mixer: takes what there is, pads it with silence and returns the number of frames taken.
  size_t Read(std::span<AudioFrame> output);

 private:
  std::vector<AudioFrame> _ring;
  std::atomic<size_t> _written = 0;
  std::atomic<size_t> _read = 0;
};

}  // namespace Engine
