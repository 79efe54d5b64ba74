#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace Engine {

/// Frees the codec library's objects. Only the sound and movie codecs include this file.
struct CodecRelease {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
template <class T>
using CodecHandle = std::unique_ptr<T, CodecRelease>;

}  // namespace Engine
