#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_codec.h"

namespace Engine {

class Bitmap;

/// What a movie's header says.
struct MovieInfo {
  int Width = 0;
  int Height = 0;
  int FramesPerSecond = 30;
  int FrameCount = 0;

  double Duration() const { return static_cast<double>(FrameCount) / FramesPerSecond; }
};

/// A movie in memory: one MPEG-4 packet to a frame, in showing order, and optionally sound.
struct MovieFile {
  /// Decoding can begin at a key frame.
  struct Frame {
    bool IsKey = false;
    std::vector<uint8_t> Packet;
  };

  MovieInfo Info;
  std::vector<Frame> Frames;
  std::optional<EncodedAudio> Sound;

  /// Throws FormatError for a truncated or damaged file.
  static MovieFile Read(std::span<const uint8_t> bytes);
  std::vector<uint8_t> Write() const;
};

/// Builds a movie file. Writers on different threads share nothing.
class MovieWriter {
 public:
  MovieWriter(int width, int height, int framesPerSecond);
  ~MovieWriter();

  /// The picture has the movie's size and four channels; its alpha is ignored.
  void AddFrame(const Bitmap& picture);
  /// Interleaved samples at AudioSampleRate.
  void SetSound(std::span<const float> samples, int channels = 2);
  std::vector<uint8_t> Finish() const { return _file.Write(); }

 private:
  struct Encoder;

  std::unique_ptr<Encoder> _encoder;
  MovieFile _file;
};

/// Turns a movie's frames into pictures. Going forwards is cheap; a jump starts from the nearest key frame.
class MovieDecoder {
 public:
  explicit MovieDecoder(MovieFile file);
  ~MovieDecoder();

  const MovieFile& File() const { return _file; }
  /// `picture` has the movie's size and four channels. It is left alone when the frame is damaged.
  void Decode(int frameIndex, Bitmap& picture);
  bool HasFailed() const { return _hasFailed; }

 private:
  struct Codec;

  bool DecodeNext();

  MovieFile _file;
  std::unique_ptr<Codec> _codec;
  int _nextFrame = 0;
  bool _hasFailed = false;
};

}  // namespace Engine
