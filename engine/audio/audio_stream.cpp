/*
 * Moves frames through a ring whose two counters only grow, so the queue's length is their
 * difference and a slot is a counter modulo the ring's size.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>

namespace Engine {

size_t AudioStream::Write(std::span<const AudioFrame> frames) {
  const size_t count = std::min(frames.size(), FreeFrames());
  const size_t first = _written;
  for (size_t index = 0; index < count; ++index) _ring[(first + index) % _ring.size()] = frames[index];
  // Stored after the copy, so that the reader never counts frames that are not in the ring yet.
  _written = first + count;
  return count;
}

size_t AudioStream::Read(std::span<AudioFrame> output) {
  const size_t count = std::min(output.size(), QueuedFrames());
  const size_t first = _read;
  for (size_t index = 0; index < count; ++index) output[index] = _ring[(first + index) % _ring.size()];
  std::ranges::fill(output.subspan(count), AudioFrame{});
  _read = first + count;
  return count;
}

}  // namespace Engine
