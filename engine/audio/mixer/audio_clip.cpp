/*
 * Decodes a sound chunk by chunk and plays it along a timeline that maps running time to frames of
 * the clip. `AudioClip::Decode` fills a chunk and then raises its flag; `AudioClip::Read` looks
 * only at the flag and takes no lock, so it never waits for a decoder. `ClipTimeline::Read` cuts a
 * request at the start, the loop's end or the clip's end.
 */
#include "engine/audio/mixer/audio_clip.h"

#include <algorithm>

namespace Engine {

AudioClip::AudioClip(EncodedAudio audio)
    : _audio(std::move(audio)),
      _chunks(std::make_unique<std::unique_ptr<int16_t[]>[]>(ChunkCount())),
      _isDecoded(std::make_unique<std::atomic<bool>[]>(ChunkCount())) {}

void AudioClip::Decode(int64_t firstFrame, int64_t count) {
  const int64_t end = std::min(firstFrame + count, Frames());
  for (int64_t chunk = firstFrame / ChunkFrames; chunk * ChunkFrames < end; ++chunk) {
    if (_isDecoded[chunk].load(std::memory_order_acquire)) continue;

    const size_t size = std::min(ChunkFrames, Frames() - chunk * ChunkFrames) * _audio.Channels;
    auto samples = std::make_unique<int16_t[]>(size);
    _audio.Decode(chunk * ChunkFrames, {samples.get(), size});

    const std::lock_guard lock(_publishing);
    // Decoding runs outside the lock, so two threads may decode the same chunk. The first
    // publishes it and the other drops its copy, since a reader may already be using the published
    // samples.
    if (_chunks[chunk]) continue;
    _chunks[chunk] = std::move(samples);
    // Pairs with the acquiring load in `Read`: whoever sees true also sees the samples.
    _isDecoded[chunk].store(true, std::memory_order_release);
  }
}

void AudioClip::Read(int64_t firstFrame, std::span<AudioFrame> output) const {
  constexpr float Scale = 1.0f / INT16_MAX;
  const int channels = _audio.Channels;
  while (!output.empty()) {
    const int64_t chunk = firstFrame / ChunkFrames;
    const int64_t offset = firstFrame % ChunkFrames;
    const auto run = output.first(std::min(std::ssize(output), ChunkFrames - offset));
    if (_isDecoded[chunk].load(std::memory_order_acquire)) {
      const int16_t* sample = &_chunks[chunk][offset * channels];
      for (AudioFrame& frame : run) {
        // With one channel both indices are 0, so mono sounds on both sides.
        frame = {sample[0] * Scale, sample[channels - 1] * Scale};
        sample += channels;
      }
    } else {
      std::ranges::fill(run, AudioFrame{});
    }
    firstFrame += std::ssize(run);
    output = output.subspan(run.size());
  }
}

int64_t ClipTimeline::Wrap(int64_t frame) const {
  if (LoopEnd == 0 || frame < LoopEnd) return frame;
  // With a loop from 100 to 300, frame 750 becomes 100 + 650 % 200 = 150.
  return LoopStart + (frame - LoopStart) % (LoopEnd - LoopStart);
}

void ClipTimeline::Read(int64_t firstFrame, std::span<AudioFrame> output) const {
  const int64_t end = LoopEnd != 0 ? LoopEnd : Clip->Frames();
  while (!output.empty()) {
    const int64_t source = Wrap(firstFrame);
    int64_t count = std::ssize(output);
    if (firstFrame >= Start && source < end) {
      // Stops at the loop's end; the next pass wraps to its start.
      count = std::min(count, end - source);
      if (DecodesOnRead) Clip->Decode(source, count);
      Clip->Read(source, output.first(count));
    } else {
      if (firstFrame < Start) count = std::min(count, Start - firstFrame);
      std::ranges::fill(output.first(count), AudioFrame{});
    }
    firstFrame += count;
    output = output.subspan(count);
  }
}

}  // namespace Engine
