#pragma once

#include <array>
#include <atomic>
#include <optional>

#include "engine/audio/mixer/bus_effects.h"
#include "engine/audio/mixer/mailbox.h"
#include "engine/audio/mixer/time_stretcher.h"
#include "engine/audio/mixer/voice_settings.h"

namespace Engine {

class AudioStream;

/// What a voice plays. Whoever starts the voice keeps the clip or stream alive until it has finished.
struct VoiceSource {
  ClipTimeline Timeline;
  AudioStream* Stream = nullptr;
  std::optional<SoundCategory> Category;
  int64_t DelayFrames = 0;
  int64_t FadeInFrames = 0;
  /// For a cue, the frame of the output from which the delay counts; by default, and once the mixer has passed that
  /// frame, the first block that the voice is mixed into.
  std::optional<int64_t> OutputStartFrame;
};

/// The orders that a voice is under.
struct VoiceControl {
  VoiceSettings Settings;
  bool IsPaused = false;
  /// Present once the voice has been told to stop.
  std::optional<int64_t> FadeOutFrames;
};

/// The inputs of the buses for the block being mixed.
struct BusInputs {
  std::array<AudioBlock, AudioBusCount> Blocks;
  std::array<bool, AudioBusCount> IsFed;
};

/// One sounding cue or stream. The main thread owns a voice until `Start`, and again once it `IsFinished`; in between
/// the two threads meet only in the mailbox and the atomics.
class Voice {
 public:
  // Main thread.
  void Start(const VoiceSource& source, const VoiceControl& control);
  void Control(const VoiceControl& control) { _control.Post(control); }
  bool IsFinished() const { return !_isRunning.load(std::memory_order_acquire); }
  /// The output frame up to which the voice has been mixed; nothing before its first block.
  std::optional<int64_t> MixedUntil() const;
  /// The frame of the source that sounds at a recent frame of the output.
  double PositionAt(double outputFrame) const;
  float Rms() const { return _rms.load(std::memory_order_relaxed); }

  // Audio thread.
  std::optional<SoundCategory> Category() const { return _source.Category; }
  /// Adds block number `block` to the buses, and returns the loudest sample that it sent. Without buses nobody is
  /// listening, and the voice only keeps time. Given `own`, it also adds the block there at the voice's own volume and
  /// fade, before its category's slider and whatever the mixer makes of it: how loud the sound itself is.
  float Mix(int64_t block, float categoryVolume, BusInputs* buses, AudioBlock* own = nullptr);
  /// False once the voice has been paused, until it goes on.
  bool IsSounding() const { return !_isPaused; }

 private:
  static constexpr int64_t HistoryBlocks = 64;

  void Pull(const VoiceSettings& settings, AudioBlock& block);
  void Skip(const VoiceSettings& settings);
  void AdvanceFade(const VoiceControl& control);
  /// Returns the loudest sample sent.
  float Send(AudioBlock& block, AudioFrame gain, const VoiceSettings& settings, BusInputs& buses);

  VoiceSource _source;
  TimeStretcher _stretcher;
  Biquad _lowCut, _highCut, _filter;
  float _fade = 1;
  bool _isPaused = false;
  // The levels that the last block ended on. Each block glides from them, so that no change clicks.
  std::optional<AudioFrame> _gain;
  std::array<float, AudioBusCount> _sends{};

  Mailbox<VoiceControl> _control;
  std::atomic<bool> _isRunning = false;
  std::atomic<float> _rms = 0;
  // The position at each of the latest boundaries between blocks.
  std::array<std::atomic<double>, HistoryBlocks> _history{};
  std::atomic<int64_t> _firstBoundary = -1;
  std::atomic<int64_t> _lastBoundary = -1;
};

}  // namespace Engine
