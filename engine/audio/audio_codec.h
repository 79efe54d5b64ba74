#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_format.h"

namespace Engine {

class BinaryReader;
class BinaryWriter;

/// A sound as a cue sheet stores it: packets of equal duration, so that any stretch can be decoded on its own.
struct EncodedAudio {
  static constexpr int PacketFrames = 960;

  AudioEncoding Encoding = AudioEncoding::Opus;
  int Channels = 2;
  int64_t Frames = 0;
  /// Frames that the encoder put before the first real one.
  int LeadFrames = 0;
  std::vector<uint32_t> PacketEnds;
  std::vector<uint8_t> Packets;

  static EncodedAudio Encode(std::span<const float> interleaved, int channels, AudioEncoding encoding);

  /// Fills `interleaved` with the frames from `firstFrame` on. A packet that cannot be decoded is left as it was.
  /// Safe on any thread.
  void Decode(int64_t firstFrame, std::span<int16_t> interleaved) const;

  /// Throws `FormatError`.
  static EncodedAudio Read(BinaryReader& file);
  void Write(BinaryWriter& file) const;

  /// Throws `FormatError` unless the fields agree with one another.
  void Validate() const;

  /// Scrambles the packets with a key, or unscrambles them: the operation is its own inverse. This keeps a song from
  /// being lifted out of the download folder with a stock tool and claims no more.
  void Scramble(uint64_t key, int cueId);
  /// What a sheet stores to recognise its key; 0 only for no key.
  static uint64_t KeyCheck(uint64_t key);
};

}  // namespace Engine
