#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/cue_sheet_writer.h"

namespace {

using namespace Engine;

std::vector<uint8_t> SongFile(int seconds) {
  std::vector<float> samples(2 * seconds * AudioSampleRate);
  for (size_t index = 0; index < samples.size(); ++index) {
    const double time = static_cast<double>(index / 2) / AudioSampleRate;
    samples[index] = static_cast<float>(0.1 * std::sin(700 * time) + 0.1 * std::sin(2900 * time + std::sin(time)));
  }
  CueSheetWriter writer;
  writer.Add({}, samples);
  return writer.Finish(1);
}

/// An iteration mixes one second, so 10 ms is 1% of a core.
void MixTwoStretchedSongs32EffectsAndReverb(benchmark::State& state) {
  Audio::Reset();
  const auto sheet = New<CueSheet>(SongFile(4));
  sheet->SetKey(1);
  std::array<AudioPlayer, 3> players;
  for (AudioPlayer& player : players) {
    player.SetCue(sheet, 0);
    player.SetLoop(true);
    player.SetBusSendLevel("REVERB", 0.3f);
  }
  for (int song = 0; song < 2; ++song) {
    players[song].SetVoicePoolIdentifier(AudioPlayer::TimeStretchPoolId);
    players[song].SetBiquadFilterParameters(FilterType::HighPass, 0.5f, 1, 1);
    players[song].Start();
  }
  for (int effect = 0; effect < 32; ++effect) players[2].Start();

  std::vector<AudioFrame> output;
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      for (int song = 0; song < 2; ++song) {
        players[song].SetTimeStretchRatio((song == 0 ? 0.8f : 1.25f) + 0.0005f * static_cast<float>(frame));
        players[song].UpdateAll();
      }
      output.clear();
      Audio::Advance(1.0 / 60, &output);
    }
  }
}
BENCHMARK(MixTwoStretchedSongs32EffectsAndReverb)->Unit(benchmark::kMillisecond);

/// The DJ booth at its busiest: two stretched songs, both sent through every effect bus at once while every effect's
/// parameters move each frame, as held and dragged buttons move them, and a sound button or a scratch four times a
/// second. In a run one effect holds at a time, so this is more than a player can ask for. The counter is the share of
/// one core that the mixer takes.
void MixTheBoothsTwoSongsThroughEveryEffect(benchmark::State& state) {
  Audio::Reset();
  const auto sheet = New<CueSheet>(SongFile(4));
  sheet->SetKey(1);
  // The gate needs no bus: it switches the song on and off.
  constexpr std::array<std::string_view, 5> Buses{"LOWPASS", "HIGHPASS", "REVERB", "ECHO", "ROLL"};
  std::array<AudioPlayer, 3> players;
  for (int song = 0; song < 2; ++song) {
    AudioPlayer& player = players[song];
    player.SetCue(sheet, 0);
    player.SetLoop(true);
    player.SetVoicePoolIdentifier(AudioPlayer::TimeStretchPoolId);
    player.SetBusSendLevel(Audio::MasterBus, 0);
    for (const auto bus : Buses) player.SetBusSendLevel(bus, 1);
    player.Start();
  }
  players[2].SetCue(sheet, 0);

  std::vector<AudioFrame> output;
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      const float drag = 0.5f + 0.5f * std::sin(0.1f * static_cast<float>(frame));
      Audio::SetBusEffectParameter("LOWPASS", "Filter", 0, 500 + 11500 * drag);
      Audio::SetBusEffectParameter("HIGHPASS", "Filter", 0, 80 + 2320 * drag);
      Audio::SetBusEffectParameter("REVERB", "Reverb", 0, 0.8f + 2.7f * drag);
      Audio::SetBusEffectParameter("REVERB", "Reverb", 1, 0.15f + 0.45f * drag);
      Audio::SetBusEffectParameter("ECHO", "Echo", 0, 4 + 12 * drag);
      Audio::SetBusEffectParameter("ROLL", "Roll", 0, 8 + 24 * drag);
      if (frame % 15 == 0) players[2].Start();
      for (int song = 0; song < 2; ++song) {
        players[song].SetTimeStretchRatio(1 + 0.0005f * static_cast<float>(frame));
        players[song].UpdateAll();
      }
      output.clear();
      Audio::Advance(1.0 / 60, &output);
    }
  }
  state.counters["core%"] =
      benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixTheBoothsTwoSongsThroughEveryEffect)->Unit(benchmark::kMillisecond);

/// A sheet with a cue of each category: a long one for music, a short one for taps and one of a second for the rest.
std::vector<uint8_t> CategoriesFile() {
  const auto sound = [](double seconds, double hertz) {
    std::vector<float> samples(2 * static_cast<size_t>(seconds * AudioSampleRate));
    for (size_t index = 0; index < samples.size(); ++index) {
      const double time = static_cast<double>(index / 2) / AudioSampleRate;
      samples[index] = static_cast<float>(0.2 * std::sin(hertz * time) * std::exp(-time / seconds));
    }
    return samples;
  };
  CueSheetWriter writer;
  for (int category = 0; category < SoundCategoryCount; ++category) {
    const auto kind = static_cast<SoundCategory>(category);
    const bool isLong = kind == SoundCategory::Music || kind == SoundCategory::LiveMusic;
    const bool isTap = kind == SoundCategory::LiveSoundEffect;
    writer.Add({.Id = category, .Category = kind, .Encoding = isTap ? AudioEncoding::Pcm : AudioEncoding::Opus},
               sound(isLong  ? 4
                     : isTap ? 0.15
                             : 1,
                     300.0 + 200 * category));
  }
  return writer.Finish();
}

/// Every category at once, beyond a live's busiest: the song stretched, the scene music and the crowd looping, taps at
/// 15 a second, and twice a second voices, which duck the rest, and effects, with the buses' reverb and echo. The
/// counter is the share of one core that the mixer takes.
void MixEveryCategory(benchmark::State& state) {
  Audio::Reset();
  const auto sheet = New<CueSheet>(CategoriesFile());
  std::array<AudioPlayer, SoundCategoryCount> players;
  for (int category = 0; category < SoundCategoryCount; ++category) {
    players[category].SetCue(sheet, category);
    players[category].SetBusSendLevel("REVERB", 0.2f);
  }
  AudioPlayer& song = players[static_cast<int>(SoundCategory::LiveMusic)];
  song.SetVoicePoolIdentifier(AudioPlayer::TimeStretchPoolId);
  song.SetLoop(true);
  players[static_cast<int>(SoundCategory::Music)].SetLoop(true);
  players[static_cast<int>(SoundCategory::LiveAudience)].SetLoop(true);
  players[static_cast<int>(SoundCategory::LiveVoice)].SetBusSendLevel("ECHO_MIX", 0.2f);
  for (const auto category : {SoundCategory::LiveMusic, SoundCategory::Music, SoundCategory::LiveAudience}) {
    players[static_cast<int>(category)].Start();
  }

  std::vector<AudioFrame> output;
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      if (frame % 4 == 0) players[static_cast<int>(SoundCategory::LiveSoundEffect)].Start();
      if (frame % 30 == 0) {
        for (const auto category : {SoundCategory::SoundEffect, SoundCategory::Voice, SoundCategory::LiveVoice,
                                    SoundCategory::StoryVoice, SoundCategory::StorySoundEffect}) {
          players[static_cast<int>(category)].Start();
        }
      }
      song.SetTimeStretchRatio(1 + 0.0005f * static_cast<float>(frame));
      song.UpdateAll();
      output.clear();
      Audio::Advance(1.0 / 60, &output);
    }
  }
  // An iteration mixes a second, so its time over a second is the share of a core.
  state.counters["core%"] =
      benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixEveryCategory)->Unit(benchmark::kMillisecond);

void OpenAndPlay100SecondSongUnheard(benchmark::State& state) {
  Audio::Reset();
  static const auto file = SongFile(100);
  for (auto _ : state) {
    const auto sheet = New<CueSheet>(file);
    sheet->SetKey(1);
    AudioPlayer player;
    player.SetCue(sheet, 0);
    for (const Playback song = player.Start(); !song.IsRemoved();) Audio::Advance(1.0 / 60);
  }
}
BENCHMARK(OpenAndPlay100SecondSongUnheard)->Unit(benchmark::kMillisecond);

}  // namespace
