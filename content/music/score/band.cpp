#include "content/music/score/band.h"

#include <algorithm>

#include "content/music/score/arrangement.h"
#include "content/music/score/sampler.h"

namespace Content {
namespace {

/// The RMS of a piece's louder half. It leaves room for the tap sounds.
constexpr float MasterLevel = 0.16f;
constexpr float MasterCeiling = 0.8f;
constexpr float HallSeconds = 1.7f;
/// A part is levelled by this share of its loudest moments, counted over the bars in which it plays.
constexpr float LevelledShare = 0.4f;

Signal PlayPatches(const Json& player, const std::vector<Tone>& tones, const Score& score, const PatchBank& patches) {
  const std::vector<Patch> layers = patches.Parse(player.at("sound"));
  const bool isPitched = player.value("pitched", false);
  const bool swells = player.value("swells", false);
  std::map<std::pair<int, int>, Signal> notes;
  Signal output;
  for (const Tone& tone : tones) {
    Signal& note = notes[{tone.Key, tone.Length}];
    if (note.Frames() == 0) {
      const auto seconds = static_cast<float>(score.TimeOf(tone.Length));
      std::vector<Patch> played = layers;
      for (Patch& layer : played) {
        if (swells) layer.Attack = seconds - layer.Decay;
        if (!isPitched) continue;
        layer.Keys = {static_cast<float>(tone.Key)};
        layer.Hold = std::max(0.0f, seconds - layer.Attack - layer.Decay / 3);
      }
      note = RenderLayers(played);
    }
    output.Mix(note, FramesOf(std::max(score.TimeOf(tone), 0.0)),
               static_cast<float>(tone.Velocity * tone.Velocity) / 10000);
  }
  return output;
}

/// Keeps what lies above `hertz` (`Filter::Output::High`) or below it (`Low`).
void Cut(Signal& stem, float hertz, float Filter::Output::* kept) {
  for (const int channel : {0, 1}) {
    Filter filter;
    filter.Tune(hertz, 0.7f);
    // The offset keeps the filter out of the slow subnormal range during rests.
    for (int frame = 0; frame < stem.Frames(); ++frame) {
      stem.At(frame, channel) = filter.Run(stem.At(frame, channel) + (frame % 2 ? 1e-9f : -1e-9f)).*kept;
    }
  }
}

/// Rounds off the peaks as an overdriven amplifier does; `amount` 1 is a warm push and 4 a fuzz. The level stays.
void Drive(Signal& stem, float amount) {
  const float peak = stem.Peak();
  if (peak == 0) return;
  const float gain = amount / peak;
  for (float& sample : stem.Samples) sample = std::tanh(sample * gain) / std::tanh(amount) * peak;
}

/// Lifts (or, below 0, lowers) everything above about 3 kHz by `decibels`, which gives each style its own air.
void Tilt(Signal& mix, float decibels) {
  constexpr float ShelfHertz = 3000;
  const float share = GainOf(decibels) - 1;
  const float slope = 1 - std::exp(-Tau * ShelfHertz / SampleRate);
  for (const int channel : {0, 1}) {
    float low = 0;
    for (int frame = 0; frame < mix.Frames(); ++frame) {
      float& sample = mix.At(frame, channel);
      low += (sample - low) * slope;
      sample += (sample - low) * share;
    }
  }
}

/// Dips a part under every kick, which clears the low end and makes dance music pump.
void Duck(Signal& stem, const std::vector<Tone>& kicks, const Score& score, float depth) {
  const int dip = FramesOf(0.004);
  const int length = FramesOf(score.TimeOf(3));
  for (const Tone& kick : kicks) {
    const int start = FramesOf(std::max(score.TimeOf(kick), 0.0));
    for (int frame = 0; frame < length && start + frame < stem.Frames(); ++frame) {
      const float amount = std::min(static_cast<float>(frame) / dip, 1 - static_cast<float>(frame) / length);
      for (const int channel : {0, 1}) stem.At(start + frame, channel) *= 1 - depth * amount;
    }
  }
}

float PlayingShare(const std::vector<Tone>& tones, const Score& score) {
  std::vector<bool> plays(score.Steps() / StepsPerBar);
  for (const Tone& tone : tones) plays[tone.Step / StepsPerBar] = true;
  return static_cast<float>(std::ranges::count(plays, true)) / plays.size();
}

Signal MixBand(const Score& score, const PatchBank& patches) {
  const int frames = FramesOf(score.TimeOf(score.Steps()) + RingOutSeconds);
  Arrangement parts = Arrange(score);
  const std::vector<Tone> kicks = parts["kick"];
  Signal mix, hall;
  for (const auto& [name, tones] : parts) {
    if (tones.empty()) continue;
    const Json& player = score.Style.at(name);
    const SampledInstrument instrument{player.value("program", score.Style.at("kit").get<int>()),
                                       !player.contains("program"), 12 * player.value("octave", 0)};
    Signal stem = player.contains("sound") ? PlayPatches(player, tones, score, patches)
                                           : PlaySampled(instrument, tones, score, frames);
    stem.Resize(frames);
    if (player.contains("lowCut")) Cut(stem, player["lowCut"], &Filter::Output::High);
    if (player.contains("highCut")) Cut(stem, player["highCut"], &Filter::Output::Low);
    if (player.contains("drive")) Drive(stem, player["drive"]);
    const float loudness = stem.Loudness(LevelledShare * PlayingShare(tones, score));
    if (loudness < 1e-6f) throw ContentError("the part \"" + name + "\" is out of its instrument's range");
    if (player.contains("echo")) stem.Echo(player["echo"], static_cast<float>(score.TimeOf(6) / 2));
    if (player.value("ducks", false)) Duck(stem, kicks, score, score.Style.at("pump"));

    const float gain = GainOf(player.at("level")) / loudness;
    mix.Mix(stem, 0, gain, player.value("pan", 0.0f));
    if (player.contains("hall")) hall.Mix(stem, 0, gain * player["hall"].get<float>());
  }
  mix.Mix(hall, 0, -1);
  hall.Reverberate(1, score.Style.value("hallSeconds", HallSeconds));
  mix.Mix(hall);
  mix.Resize(frames);
  mix.Fade(0, RingOutSeconds / 2);
  return mix;
}

/// Each style is mastered to the same loudness, with its own brightness and its own weight of compression.
Signal Master(Signal mix, const Json& style) {
  if (style.contains("tilt")) Tilt(mix, style["tilt"]);
  if (style.contains("glue")) Drive(mix, style["glue"]);
  mix.Scale(MasterLevel / mix.Loudness(0.5f));
  mix.Limit(MasterCeiling);
  return mix;
}

}  // namespace

Signal Perform(const Score& score, const PatchBank& patches) { return Master(MixBand(score, patches), score.Style); }

Signal PerformLoop(const Score& score, const PatchBank& patches) {
  Signal mix = MixBand(score, patches);
  const int frames = mix.Frames();
  mix.Mix(mix.Slice(0, FramesOf(RingOutSeconds + 1)), FramesOf(score.TimeOf(score.Steps())));
  return Master(std::move(mix), score.Style).Slice(0, frames);
}

}  // namespace Content
