/*
 * Stores a movie as a header, a list of MPEG-4 packets and optional sound, and converts between
 * those packets and RGBA pictures through FFmpeg. MovieWriter turns each picture into one packet,
 * and MovieDecoder turns one packet back into one picture. Both rest on a stream without reordered
 * frames, so that packet N is frame N. Write and Read must keep the same field order.
 */
#include "engine/movie/movie_file.h"

#include <cstring>

#include "engine/audio/codec_handles.h"
#include "engine/core/binary_io.h"
#include "engine/core/errors.h"
#include "engine/render/bitmap.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

constexpr char Signature[] = "VMV1";
constexpr int MaxSide = 4096;
constexpr int MaxFramesPerSecond = 120;
/// From 2 (finest) to 31.
constexpr int Quantizer = 4;

using Converter = std::unique_ptr<SwsContext, decltype(&sws_freeContext)>;

/// The fast colour conversion works on rows of whole groups of eight pixels.
bool IsPlayable(const MovieInfo& info) {
  // Reader and writer share these limits. The height is even because YUV420P halves the colour
  // planes both ways. 640 by 360 passes; a width of 642 leaves 2 over and fails.
  return info.Width > 0 && info.Width <= MaxSide && info.Width % 8 == 0 && info.Height > 0 && info.Height <= MaxSide &&
         info.Height % 2 == 0 && info.FramesPerSecond > 0 && info.FramesPerSecond <= MaxFramesPerSecond;
}

Converter CreateConverter(const MovieInfo& info, AVPixelFormat from, AVPixelFormat to) {
  return {sws_getContext(info.Width, info.Height, from, info.Width, info.Height, to, SWS_BILINEAR, nullptr, nullptr,
                         nullptr),
          sws_freeContext};
}

// sws_scale sees only pointers and strides, so a picture of another size would be read or written
// out of bounds.
void RequireFits(const Bitmap& picture, const MovieInfo& info) {
  if (picture.Width() != info.Width || picture.Height() != info.Height || picture.BytesPerPixel() != 4) {
    throw ArgumentError("The picture does not fit the movie.");
  }
}

}  // namespace

MovieFile MovieFile::Read(std::span<const uint8_t> bytes) {
  BinaryReader reader(bytes, Signature);
  MovieFile file;
  // Braces evaluate from left to right, which keeps these reads in the file's order.
  file.Info = {reader.Read<int32_t>(), reader.Read<int32_t>(), reader.Read<int32_t>(),
               static_cast<int>(reader.ReadCount())};
  for (int index = 0; index < file.Info.FrameCount; ++index) {
    const bool isKey = reader.Read<uint8_t>() != 0;
    const auto packet = reader.ReadBlock();
    file.Frames.push_back({isKey, {packet.begin(), packet.end()}});
  }
  if (reader.Read<uint8_t>() != 0) file.Sound = EncodedAudio::Read(reader);
  // The first frame has to be a key frame, because Decode walks back until it finds one.
  if (!IsPlayable(file.Info) || file.Frames.empty() || !file.Frames.front().IsKey) {
    throw FormatError("The movie's header makes no sense.");
  }
  return file;
}

std::vector<uint8_t> MovieFile::Write() const {
  BinaryWriter writer(Signature);
  for (const int32_t value : {Info.Width, Info.Height, Info.FramesPerSecond}) writer.Write(value);
  writer.WriteCount(Frames.size());
  for (const Frame& frame : Frames) {
    writer.Write<uint8_t>(frame.IsKey);
    writer.WriteBlock(frame.Packet);
  }
  writer.Write<uint8_t>(Sound.has_value());
  if (Sound) Sound->Write(writer);
  return std::move(writer).Finish();
}

struct MovieWriter::Encoder {
  CodecHandle<AVCodecContext> Context;
  Converter ToYuv;
  CodecHandle<AVFrame> Frame{av_frame_alloc()};
  CodecHandle<AVPacket> Packet{av_packet_alloc()};
};

MovieWriter::MovieWriter(int width, int height, int framesPerSecond) : _file{{width, height, framesPerSecond}} {
  if (!IsPlayable(_file.Info)) throw ArgumentError("A movie's width is a multiple of 8 and its height is even.");
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  _encoder.reset(new Encoder{CodecHandle<AVCodecContext>(avcodec_alloc_context3(codec)),
                             CreateConverter(_file.Info, AV_PIX_FMT_RGBA, AV_PIX_FMT_YUV420P)});

  AVCodecContext& context = *_encoder->Context;
  AVFrame& frame = *_encoder->Frame;
  // Size, format and quality have to be set before the codec is opened and the frame's buffer is
  // allocated.
  context.width = frame.width = width;
  context.height = frame.height = height;
  frame.format = context.pix_fmt = AV_PIX_FMT_YUV420P;
  context.time_base = {1, framesPerSecond};
  // A key frame at least once a second limits how many frames a jump has to decode.
  context.gop_size = framesPerSecond;
  // Without B-frames the encoder returns a packet for each frame at once, which AddFrame counts
  // on.
  context.max_b_frames = 0;
  context.flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
  // FFmpeg wants the quantizer in lambda units, so 4 becomes 4 * 118 = 472.
  context.global_quality = frame.quality = Quantizer * FF_QP2LAMBDA;
  if (avcodec_open2(&context, codec, nullptr) < 0 || av_frame_get_buffer(&frame, 0) < 0) {
    throw InvalidOperationError("No MPEG-4 encoder is available.");
  }
}

MovieWriter::~MovieWriter() = default;

void MovieWriter::AddFrame(const Bitmap& picture) {
  RequireFits(picture, _file.Info);
  AVFrame* frame = _encoder->Frame.get();
  AVPacket* packet = _encoder->Packet.get();
  // The encoder may still hold the buffer of the previous frame; this gives the frame a new one in
  // that case.
  if (av_frame_make_writable(frame) < 0) throw std::bad_alloc();
  // RGBA lies in a single plane, so the other three pointers stay null.
  const uint8_t* const rows[4] = {picture.Row(0)};
  const int strides[4] = {picture.Stride()};
  sws_scale(_encoder->ToYuv.get(), rows, strides, 0, picture.Height(), frame->data, frame->linesize);

  frame->pts = _file.Info.FrameCount++;
  if (avcodec_send_frame(_encoder->Context.get(), frame) < 0 ||
      avcodec_receive_packet(_encoder->Context.get(), packet) < 0) {
    throw InvalidOperationError("The MPEG-4 encoder failed.");
  }
  // The bytes are copied because the next call reuses the packet.
  _file.Frames.push_back({(packet->flags & AV_PKT_FLAG_KEY) != 0, {packet->data, packet->data + packet->size}});
}

void MovieWriter::SetSound(std::span<const float> samples, int channels) {
  _file.Sound = EncodedAudio::Encode(samples, channels, AudioEncoding::Opus);
}

struct MovieDecoder::Codec {
  CodecHandle<AVCodecContext> Context;
  Converter ToRgba;
  CodecHandle<AVFrame> Frame{av_frame_alloc()};
  CodecHandle<AVPacket> Packet{av_packet_alloc()};
};

MovieDecoder::MovieDecoder(MovieFile file) : _file(std::move(file)) {
  const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MPEG4);
  _codec.reset(new Codec{CodecHandle<AVCodecContext>(avcodec_alloc_context3(codec)),
                         CreateConverter(_file.Info, AV_PIX_FMT_YUV420P, AV_PIX_FMT_RGBA)});
  _codec->Context->flags |= AV_CODEC_FLAG_LOW_DELAY;
  if (avcodec_open2(_codec->Context.get(), codec, nullptr) < 0 || !_codec->ToRgba) {
    throw InvalidOperationError("No MPEG-4 decoder is available.");
  }
  // Decoding frame 0 here makes an unusable movie fail while it loads, and leaves `_nextFrame` at
  // 1 with a picture held in the codec's frame.
  if (!DecodeNext()) throw FormatError("The movie's first frame cannot be decoded.");
}

MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::DecodeNext() {
  const std::vector<uint8_t>& bytes = _file.Frames.at(_nextFrame++).Packet;
  AVPacket* packet = _codec->Packet.get();
  AVFrame* frame = _codec->Frame.get();
  // The decoder reads a little past the end, which its own packets allow for.
  av_packet_unref(packet);
  // FFmpeg takes a packet without data as the end of the stream, so an empty one counts as damage.
  if (bytes.empty() || av_new_packet(packet, static_cast<int>(bytes.size())) < 0) return false;
  std::memcpy(packet->data, bytes.data(), bytes.size());
  // The stream carries a size of its own. It must match the header's, for which the converter was
  // made.
  return avcodec_send_packet(_codec->Context.get(), packet) == 0 &&
         avcodec_receive_frame(_codec->Context.get(), frame) == 0 && frame->width == _file.Info.Width &&
         frame->height == _file.Info.Height && frame->format == AV_PIX_FMT_YUV420P;
}

void MovieDecoder::Decode(int frameIndex, Bitmap& picture) {
  RequireFits(picture, _file.Info);
  int keyFrame = frameIndex;
  while (!_file.Frames.at(keyFrame).IsKey) --keyFrame;
  // Decoding goes on from `_nextFrame` unless a key frame lies ahead or the target is behind. With
  // key frames at 0 and 30 and frame 10 held, frame 12 decodes 11 and 12, frame 45 starts at 30,
  // frame 5 starts at 0, and frame 10 decodes nothing.
  if (keyFrame > _nextFrame || frameIndex < _nextFrame - 1) _nextFrame = keyFrame;
  while (_nextFrame <= frameIndex && !_hasFailed) _hasFailed = !DecodeNext();
  // A failure is final for this decoder: later calls end here too, and Movie::Advance reports it.
  if (_hasFailed) return;

  uint8_t* const rows[4] = {picture.Row(0)};
  const int strides[4] = {picture.Stride()};
  sws_scale(_codec->ToRgba.get(), _codec->Frame->data, _codec->Frame->linesize, 0, picture.Height(), rows, strides);
}

}  // namespace Engine
