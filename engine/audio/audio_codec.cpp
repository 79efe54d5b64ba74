/*
 * Encodes sound into packets of 960 frames, decodes any stretch of it, and reads, writes and
 * scrambles the result. Encode and Read both end in Validate, and Decode relies on what that
 * established, since it indexes the packets without checking the ends again. Opus goes through
 * FFmpeg's libopus wrapper; PCM packets hold plain 16-bit samples. Positions inside the packets
 * count from the first encoded frame, so they run ahead of the caller's by LeadFrames.
 */
#include "engine/audio/audio_codec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "engine/audio/codec_handles.h"
#include "engine/core/binary_io.h"
#include "engine/core/errors.h"

namespace Engine {
namespace {

constexpr int PacketFrames = EncodedAudio::PacketFrames;
constexpr int BitsPerSecondPerChannel = 56000;
constexpr int EncoderEffort = 3;
// A packet is predicted from those before it; after this many the decoder has caught up.
constexpr int64_t WarmUpPackets = 6;
constexpr int64_t LongestSoundFrames = int64_t{AudioSampleRate} * 60 * 60;

// Serves both directions. Null means that the codec is absent or would not open; the encoding side
// throws on it, and Decode returns with its output untouched.
CodecHandle<AVCodecContext> OpenOpus(const AVCodec* codec, int channels) {
  if (!codec) return nullptr;
  CodecHandle<AVCodecContext> context(avcodec_alloc_context3(codec));
  context->sample_rate = AudioSampleRate;
  context->sample_fmt = context->request_sample_fmt = AV_SAMPLE_FMT_S16;
  context->bit_rate = BitsPerSecondPerChannel * channels;
  context->compression_level = EncoderEffort;
  av_channel_layout_default(&context->ch_layout, channels);
  if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
  return context;
}

// Ends are running byte totals: packets of 100 and 80 bytes give 100 and 180, and a packet starts
// where the one before it ends.
void AddPacket(EncodedAudio& audio, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  audio.Packets.insert(audio.Packets.end(), bytes, bytes + size);
  audio.PacketEnds.push_back(static_cast<uint32_t>(audio.Packets.size()));
}

void EncodeOpus(EncodedAudio& audio, std::span<const int16_t> samples) {
  const auto encoder = OpenOpus(avcodec_find_encoder_by_name("libopus"), audio.Channels);
  if (!encoder || encoder->frame_size != PacketFrames) throw InvalidOperationError("No Opus encoder is available.");
  audio.LeadFrames = encoder->initial_padding;

  const CodecHandle<AVFrame> frame(av_frame_alloc());
  const CodecHandle<AVPacket> packet(av_packet_alloc());
  const auto send = [&](const AVFrame* input) {
    if (avcodec_send_frame(encoder.get(), input) < 0) throw InvalidOperationError("The Opus encoder failed.");
    while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) AddPacket(audio, packet->data, packet->size);
  };

  frame->format = AV_SAMPLE_FMT_S16;
  frame->nb_samples = PacketFrames;
  av_channel_layout_default(&frame->ch_layout, audio.Channels);
  if (av_frame_get_buffer(frame.get(), 0) < 0) throw std::bad_alloc();
  const size_t packetSamples = PacketFrames * audio.Channels;
  for (size_t offset = 0; offset < samples.size(); offset += packetSamples) {
    // The encoder may still hold the last buffer; the frame then gets a fresh one, so that queued
    // samples are not overwritten.
    if (av_frame_make_writable(frame.get()) < 0) throw std::bad_alloc();
    std::memcpy(frame->data[0], &samples[offset], packetSamples * sizeof(int16_t));
    frame->pts = static_cast<int64_t>(offset) / audio.Channels;
    send(frame.get());
  }
  // A null frame marks the end of input and makes the encoder hand over the packets it held back.
  send(nullptr);
}

}  // namespace

EncodedAudio EncodedAudio::Encode(std::span<const float> interleaved, int channels, AudioEncoding encoding) {
  if (channels != 1 && channels != 2) throw ArgumentError("A sound has one or two channels.");
  EncodedAudio audio{.Encoding = encoding, .Channels = channels, .Frames = std::ssize(interleaved) / channels};

  const size_t packetSamples = PacketFrames * channels;
  // Pads with silence to whole packets, which the copying below needs, and adds a packet when the
  // length already fits: 1000 stereo samples become 1920, and 1920 become 3840.
  std::vector<int16_t> samples((interleaved.size() / packetSamples + 1) * packetSamples);
  std::ranges::transform(interleaved, samples.begin(), [](float sample) {
    return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
  });

  if (encoding == AudioEncoding::Opus) {
    EncodeOpus(audio, samples);
  } else {
    for (size_t offset = 0; offset < samples.size(); offset += packetSamples) {
      AddPacket(audio, &samples[offset], packetSamples * sizeof(int16_t));
    }
  }
  audio.Validate();
  return audio;
}

void EncodedAudio::Decode(int64_t firstFrame, std::span<int16_t> interleaved) const {
  const int64_t begin = firstFrame + LeadFrames;
  const int64_t end = begin + std::ssize(interleaved) / Channels;
  // Rounded up to take in a partly wanted last packet, and capped so that frames past the end stay
  // unwritten.
  const int64_t endPacket = std::min<int64_t>((end + PacketFrames - 1) / PacketFrames, std::ssize(PacketEnds));
  const size_t frameBytes = Channels * sizeof(int16_t);

  const auto packetAt = [&](int64_t index) {
    const uint32_t start = index == 0 ? 0 : PacketEnds[index - 1];
    return std::span(Packets).subspan(start, PacketEnds[index] - start);
  };
  // Copies the overlap of a packet and the request. With begin 2312 and end 2792, packet 2 covers
  // 1920 to 2880, so 480 frames are taken from its frame 392 on. Warm-up packets do not overlap
  // and are dropped.
  const auto deliver = [&](int64_t index, const uint8_t* decoded) {
    const int64_t from = std::max(begin, index * PacketFrames);
    const int64_t to = std::min(end, (index + 1) * PacketFrames);
    if (from >= to) return;
    std::memcpy(&interleaved[(from - begin) * Channels], decoded + (from - index * PacketFrames) * frameBytes,
                (to - from) * frameBytes);
  };

  if (Encoding == AudioEncoding::Pcm) {
    for (int64_t index = begin / PacketFrames; index < endPacket; ++index) {
      if (packetAt(index).size() == PacketFrames * frameBytes) deliver(index, packetAt(index).data());
    }
    return;
  }

  const auto decoder = OpenOpus(avcodec_find_decoder_by_name("libopus"), Channels);
  if (!decoder) return;
  const CodecHandle<AVFrame> frame(av_frame_alloc());
  const CodecHandle<AVPacket> packet(av_packet_alloc());
  // The decoder is new and has no history, so it starts up to six packets early: for a stretch in
  // packet 10 it decodes 4 to 9 first.
  for (int64_t index = std::max<int64_t>(begin / PacketFrames - WarmUpPackets, 0); index < endPacket; ++index) {
    // The decoder copies a packet that it does not own.
    packet->data = const_cast<uint8_t*>(packetAt(index).data());
    packet->size = static_cast<int>(packetAt(index).size());
    // FFmpeg takes a packet without data as the end of input, so an empty one is skipped.
    if (packet->size == 0 || avcodec_send_packet(decoder.get(), packet.get()) < 0) continue;
    if (avcodec_receive_frame(decoder.get(), frame.get()) < 0) continue;
    if (frame->nb_samples == PacketFrames) deliver(index, frame->data[0]);
  }
}

EncodedAudio EncodedAudio::Read(BinaryReader& file) {
  EncodedAudio audio;
  audio.Encoding = file.Read<AudioEncoding>();
  audio.Channels = file.Read<int32_t>();
  audio.Frames = file.Read<int64_t>();
  audio.LeadFrames = file.Read<int32_t>();
  audio.PacketEnds.resize(file.ReadCount());
  for (uint32_t& end : audio.PacketEnds) end = file.Read<uint32_t>();
  const auto packets = file.ReadBlock();
  audio.Packets.assign(packets.begin(), packets.end());
  audio.Validate();
  return audio;
}

void EncodedAudio::Write(BinaryWriter& file) const {
  file.Write(Encoding);
  file.Write<int32_t>(Channels);
  file.Write(Frames);
  file.Write<int32_t>(LeadFrames);
  file.WriteCount(PacketEnds.size());
  for (const uint32_t end : PacketEnds) file.Write(end);
  file.WriteBlock(Packets);
}

void EncodedAudio::Validate() const {
  const bool isKnown = Encoding <= AudioEncoding::Pcm && (Channels == 1 || Channels == 2);
  // The cap on Frames is tested before the sum, which keeps the addition from overflowing. Three
  // packets hold 2880 frames, so with a lead of 312 a sound may have up to 2568.
  const bool fitsPackets = Frames >= 0 && Frames <= LongestSoundFrames && LeadFrames >= 0 &&
                           Frames + LeadFrames <= std::ssize(PacketEnds) * PacketFrames;
  const bool isIndexed =
      std::ranges::is_sorted(PacketEnds) && (PacketEnds.empty() || PacketEnds.back() == Packets.size());
  if (!isKnown || !fitsPackets || !isIndexed) throw FormatError("A cue's sound is malformed.");
}

// XORs the packets with a stream seeded from the key and the cue id, so the same pair must be
// given to undo it. Sizes do not change, and PacketEnds stays valid.
void EncodedAudio::Scramble(uint64_t key, int cueId) {
  std::mt19937_64 stream(key ^ (static_cast<uint64_t>(cueId) << 32));
  stream.discard(1);  // The first value is published as the key check.
  uint64_t mask = 0;
  for (size_t index = 0; index < Packets.size(); ++index) {
    // One 64-bit value covers eight bytes, lowest first; index 8 draws the next.
    mask = index % sizeof mask == 0 ? stream() : mask >> 8;
    Packets[index] ^= static_cast<uint8_t>(mask);
  }
}

// Setting the lowest bit keeps the check of a real key from coming out as 0.
uint64_t EncodedAudio::KeyCheck(uint64_t key) { return key == 0 ? 0 : std::mt19937_64(key)() | 1; }

}  // namespace Engine
