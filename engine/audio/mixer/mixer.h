#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/mixer/loudness.h"
#include "engine/audio/mixer/voice.h"

namespace Engine {

/// Sums the voices through the buses, a block at a time. `Mix` runs on the audio thread, or on the main thread in lock
/// step, and neither locks nor allocates; everything else is for the main thread.
class Mixer {
 public:
  static constexpr int VoiceCount = 96;
  /// How far back `ReadOutput` reaches.
  static constexpr int64_t RecordedFrames = 32768;

  Mixer();

  /// Throws `ArgumentError` for a name that no bus has.
  static int BusIndex(std::string_view name);
  /// Throws `ArgumentError` unless that bus carries that effect.
  BusEffect& Effect(std::string_view bus, std::string_view effect);

  std::span<Voice> Voices() { return _voices; }
  std::atomic<float>& CategoryVolume(int category) { return _categoryVolumes[category]; }

  int64_t MixedFrames() const { return _mixedBlocks.load(std::memory_order_acquire) * AudioBlockFrames; }

  /// While it has listeners the mixer records the master bus.
  void AddListeners(int count) { _listeners += count; }
  void ReadOutput(int64_t firstFrame, std::span<AudioFrame> output) const;

  /// With no output and no listener the voices only keep time, which decodes nothing.
  void Mix(AudioBlock* output);

 private:
  /// The order in which the voices are mixed: each pass may steer the gain of those after it.
  enum class Pass { Speech, Song, Taps, Rest };
  static Pass PassOf(std::optional<SoundCategory> category);
  struct Mixed {
    /// The loudest sample sent.
    float Peak = 0;
    int Voices = 0;
    /// Of those voices, the ones not paused.
    int Sounding = 0;
  };

  /// Mixes the voices of one pass, adding them to `own` as `Voice::Mix` does.
  Mixed MixVoices(int64_t block, Pass pass, float gain, bool isHeard, AudioBlock* own = nullptr);
  void FollowSpeech(float speechPeak);
  /// Sets the taps' share of their volume for the next block from how loud they and the song have lately been heard.
  void RideTaps(const Mixed& song);
  void SumBuses();
  void Limit(AudioBlock& block);

  std::array<Voice, VoiceCount> _voices;
  std::array<std::unique_ptr<BusEffect>, AudioBusCount> _effects;
  std::array<std::atomic<float>, SoundCategoryCount> _categoryVolumes;
  BusInputs _buses;
  float _limiterGain = 1;
  /// The share of its volume that everything but speech keeps: below 1 while a character speaks.
  float _duckedGain = 1;
  int _speechHoldBlocks = 0;
  /// The song and the taps at their own volumes, and the taps' share of theirs.
  AudioBlock _songOwn{}, _tapsOwn{};
  LoudnessFollower _songLoudness, _tapsLoudness;
  float _tapGain = 1;

  std::atomic<int64_t> _mixedBlocks = 0;
  std::atomic<int> _listeners = 0;
  std::array<std::atomic<uint64_t>, RecordedFrames> _recording{};
};

}  // namespace Engine
