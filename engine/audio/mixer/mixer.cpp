#include "engine/audio/mixer/mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/core/errors.h"

namespace Engine {
namespace {

struct BusLayout {
  std::string_view Name;
  std::unique_ptr<BusEffect> (*CreateEffect)();
};

constexpr std::array<BusLayout, AudioBusCount> Buses = {{
    {"MasterOut", nullptr},
    {"REVERB_VOICE", [] { return BusEffect::Reverb(0); }},
    {"ECHO_MIX", [] { return BusEffect::Echo(0); }},
    {"REVERB", [] { return BusEffect::Reverb(1); }},
    {"ECHO", [] { return BusEffect::Echo(1); }},
    {"ROLL", BusEffect::Roll},
    {"LOWPASS", BusEffect::LowPass},
    {"HIGHPASS", BusEffect::HighPass},
}};

// The limiter recovers with a time constant of about 100 ms. Its ceiling keeps the peaks between samples, which
// reach higher than the samples themselves, under -1 dB of full scale.
constexpr float LimiterRelease = 10.0f / AudioSampleRate;
constexpr float LimiterCeiling = 0.8f;

// Under a voice everything else falls by 14 dB within about 10 ms, waits out the gaps between words and phrases, and
// comes back over about 300 ms once she has finished.
constexpr float DuckedLevel = 0.2f;
constexpr float SpeechThreshold = 0.003f;
constexpr float DuckAttack = 0.4f;
constexpr float DuckRelease = 0.018f;
constexpr int SpeechHoldBlocks = AudioSampleRate / 4 / AudioBlockFrames;

static_assert(std::atomic<double>::is_always_lock_free && std::atomic<uint64_t>::is_always_lock_free);

}  // namespace

Mixer::Mixer() {
  for (int bus = 1; bus < AudioBusCount; ++bus) _effects[bus] = Buses[bus].CreateEffect();
  for (auto& volume : _categoryVolumes) volume = 1;
}

int Mixer::BusIndex(std::string_view name) {
  for (int bus = 0; bus < AudioBusCount; ++bus) {
    if (Buses[bus].Name == name) return bus;
  }
  throw ArgumentError("The mixer has no bus " + std::string(name) + ".");
}

BusEffect& Mixer::Effect(std::string_view bus, std::string_view effect) {
  const auto& found = _effects[BusIndex(bus)];
  if (!found || found->Name() != effect) {
    throw ArgumentError("The bus " + std::string(bus) + " has no effect " + std::string(effect) + ".");
  }
  return *found;
}

void Mixer::ReadOutput(int64_t firstFrame, std::span<AudioFrame> output) const {
  for (AudioFrame& frame : output) {
    const uint64_t bits = firstFrame < 0 ? 0 : _recording[firstFrame % RecordedFrames].load(std::memory_order_relaxed);
    frame = std::bit_cast<AudioFrame>(bits);
    ++firstFrame;
  }
}

void Mixer::Mix(AudioBlock* output) {
  const int64_t block = _mixedBlocks.load(std::memory_order_relaxed);
  const bool isRecorded = _listeners > 0;
  const bool isHeard = output || isRecorded;
  if (isHeard) _buses = {};

  // Speech goes first, so that the rest of the same block already gives way to it.
  FollowSpeech(MixVoices(block, true, 1, isHeard));
  MixVoices(block, false, _duckedGain, isHeard);

  AudioBlock& master = _buses.Blocks[0];
  if (isHeard) {
    SumBuses();
    Limit(master);
  }
  if (output) *output = master;
  if (isRecorded) {
    auto* slot = &_recording[block * AudioBlockFrames % RecordedFrames];
    for (const AudioFrame frame : master) (slot++)->store(std::bit_cast<uint64_t>(frame), std::memory_order_relaxed);
  }
  _mixedBlocks.store(block + 1, std::memory_order_release);
}

float Mixer::MixVoices(int64_t block, bool isSpeech, float gain, bool isHeard) {
  float peak = 0;
  for (Voice& voice : _voices) {
    if (voice.IsFinished()) continue;
    const auto category = voice.Category();
    if ((category && IsSpeech(*category)) != isSpeech) continue;
    const float volume = category ? CategoryVolume(static_cast<int>(*category)).load() : 1;
    peak = std::max(peak, voice.Mix(block, volume * gain, isHeard ? &_buses : nullptr));
  }
  return peak;
}

void Mixer::FollowSpeech(float speechPeak) {
  if (speechPeak > SpeechThreshold) {
    _speechHoldBlocks = SpeechHoldBlocks;
  } else if (_speechHoldBlocks > 0) {
    --_speechHoldBlocks;
  }
  const float target = _speechHoldBlocks > 0 ? DuckedLevel : 1;
  _duckedGain += (target - _duckedGain) * (target < _duckedGain ? DuckAttack : DuckRelease);
}

void Mixer::SumBuses() {
  AudioBlock& master = _buses.Blocks[0];
  for (int bus = 1; bus < AudioBusCount; ++bus) {
    AudioBlock& block = _buses.Blocks[bus];
    if (!_effects[bus]->Run(block, _buses.IsFed[bus])) continue;
    for (int index = 0; index < AudioBlockFrames; ++index) {
      master[index].Left += block[index].Left;
      master[index].Right += block[index].Right;
    }
  }
}

// Looking ahead would soften the attack of the limiter but delay every tap.
void Mixer::Limit(AudioBlock& block) {
  for (AudioFrame& frame : block) {
    const float peak = std::max(std::abs(frame.Left), std::abs(frame.Right));
    _limiterGain += (1 - _limiterGain) * LimiterRelease;
    if (peak * _limiterGain > LimiterCeiling) _limiterGain = LimiterCeiling / peak;
    frame = {frame.Left * _limiterGain, frame.Right * _limiterGain};
  }
}

}  // namespace Engine
