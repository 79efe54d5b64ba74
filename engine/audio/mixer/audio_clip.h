#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/audio_codec.h"

namespace Engine {

/// A cue's sound, decoded half a second at a time as it is needed, so that opening a song costs nothing and the audio
/// thread can read anywhere in it.
class AudioClip {
 public:
  static constexpr int64_t ChunkFrames = AudioSampleRate / 2;

  explicit AudioClip(EncodedAudio audio);

  int64_t Frames() const { return _audio.Frames; }
  int64_t ChunkCount() const { return (Frames() + ChunkFrames - 1) / ChunkFrames; }

  /// Decodes the chunks that hold these frames, unless they have been. Not for the audio thread.
  void Decode(int64_t firstFrame, int64_t count);

  /// Copies frames that lie within the clip; what has not been decoded reads as silence.
  void Read(int64_t firstFrame, std::span<AudioFrame> output) const;

 private:
  const EncodedAudio _audio;
  std::unique_ptr<std::unique_ptr<int16_t[]>[]> _chunks;
  std::unique_ptr<std::atomic<bool>[]> _isDecoded;
  std::mutex _publishing;
};

/// A clip as one playback hears it: silent before its start and after its end, with its loop unrolled.
struct ClipTimeline {
  void Read(int64_t firstFrame, std::span<AudioFrame> output) const;
  /// The frame of the clip that sounds at `frame`.
  int64_t Wrap(int64_t frame) const;
  bool HasEnded(double frame) const { return LoopEnd == 0 && frame >= static_cast<double>(Clip->Frames()); }

  AudioClip* Clip = nullptr;
  int64_t Start = 0;
  int64_t LoopStart = 0;
  int64_t LoopEnd = 0;
  /// Set when no real-time thread is mixing, so that the reader can afford to decode.
  bool DecodesOnRead = false;
};

}  // namespace Engine
