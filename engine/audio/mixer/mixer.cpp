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

// Taps sit under the song: in a sparse opening or a break the song is quieter while the notes may come as thick as
// anywhere, so their bus gives way until they are heard at least 11 dB under the song, as both are weighted for
// loudness. The song's loudness rises within about 0.3 s and falls over about 1.5 s, and that of the taps rises over
// about 0.5 s, so the taps give way to a run of notes rather than to each note, and a lone tap keeps its attack. The
// gain moves once a block, which delays no tap. They never drop by more than 12 dB, and without a song they keep
// their volume.
constexpr float TapsUnderSong = 0.0794f;
constexpr float LowestTapGain = 0.25f;

static_assert(std::atomic<double>::is_always_lock_free && std::atomic<uint64_t>::is_always_lock_free);

}  // namespace

Mixer::Mixer() : _songLoudness(0.3f, 1.5f), _tapsLoudness(0.5f, 1.5f) {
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

  // Speech goes first, so that the rest of the same block already gives way to it; then the song, before the taps
  // that ride under it.
  FollowSpeech(MixVoices(block, Pass::Speech, 1, isHeard).Peak);
  const Mixed song = MixVoices(block, Pass::Song, _duckedGain, isHeard, &_songOwn);
  MixVoices(block, Pass::Taps, _duckedGain * _tapGain, isHeard, &_tapsOwn);
  MixVoices(block, Pass::Rest, _duckedGain, isHeard);
  if (isHeard) RideTaps(song);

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

Mixer::Pass Mixer::PassOf(std::optional<SoundCategory> category) {
  if (!category) return Pass::Rest;
  if (IsSpeech(*category)) return Pass::Speech;
  if (*category == SoundCategory::LiveMusic) return Pass::Song;
  return *category == SoundCategory::LiveSoundEffect ? Pass::Taps : Pass::Rest;
}

Mixer::Mixed Mixer::MixVoices(int64_t block, Pass pass, float gain, bool isHeard, AudioBlock* own) {
  Mixed mixed;
  if (own) *own = {};
  for (Voice& voice : _voices) {
    if (voice.IsFinished()) continue;
    const auto category = voice.Category();
    if (PassOf(category) != pass) continue;
    const float volume = category ? CategoryVolume(static_cast<int>(*category)).load() : 1;
    mixed.Peak = std::max(mixed.Peak, voice.Mix(block, volume * gain, isHeard ? &_buses : nullptr, own));
    ++mixed.Voices;
    if (voice.IsSounding()) ++mixed.Sounding;
  }
  return mixed;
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

void Mixer::RideTaps(const Mixed& song) {
  if (song.Voices == 0) {
    _songLoudness.Reset();
    _tapsLoudness.Reset();
    _tapGain = 1;
    return;
  }
  // A paused song holds what was last heard of it.
  if (song.Sounding == 0) return;
  _songLoudness.Follow(_songOwn);
  _tapsLoudness.Follow(_tapsOwn);
  const float allowed = _songLoudness.Power() * TapsUnderSong;
  const float taps = _tapsLoudness.Power();
  _tapGain = taps <= allowed ? 1 : std::max(std::sqrt(allowed / taps), LowestTapGain);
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
