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
