/*
 * Renders tones through one FluidSynth channel into an interleaved stereo signal. Tones become
 * press and release events sorted by frame; the synthesiser then alternates between rendering up
 * to an event's frame and applying that event, so the output's own length serves as the playback
 * clock. A font that cannot be read or a program that it lacks throws before anything is rendered.
 */
#include "content/music/score/sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Content {
namespace {

constexpr char SoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int DrumBank = 128;
/// Notes end this much early, so that a repeated key is struck anew.
constexpr double BreathSeconds = 0.02;

/// One channel of the synthesiser. Only the chosen instrument's samples are loaded.
class Synthesizer {
 public:
  explicit Synthesizer(const SampledInstrument& instrument) {
    // The library sets itself up on first use, unguarded.
    static std::mutex creation;
    // Held to the end of the constructor, font loading included; rendering takes place outside it.
    const std::scoped_lock lock(creation);
    _settings.reset(new_fluid_settings());
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", SampleRate);
    for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(_settings.get(), feature, 0);
    }
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    _synth.reset(new_fluid_synth(_settings.get()));
    const int font = fluid_synth_sfload(_synth.get(), SoundFont, 0);
    if (font == FLUID_FAILED) throw ContentError(std::string("cannot read the sound font ") + SoundFont);
    const int bank = instrument.IsDrumKit ? DrumBank : 0;
    if (fluid_synth_program_select(_synth.get(), 0, font, bank, instrument.Program) == FLUID_FAILED) {
      throw ContentError("the sound font has no program " + std::to_string(instrument.Program));
    }
  }

  /// A velocity of 0 lets the key go.
  void Press(int key, int velocity) { fluid_synth_noteon(_synth.get(), 0, key, velocity); }

  // A frame at or before the output's end renders nothing, so events that share a frame all take
  // effect before the next sample.
  void RenderUntil(int frame, Signal& output) {
    const int first = output.Frames();
    if (frame <= first) return;
    output.Resize(frame);
    // Taken after the resize, which may move the storage.
    float* samples = &output.At(first, 0);
    // Left and right go to the same buffer at offsets 0 and 1 with a stride of 2, which
    // interleaves them.
    fluid_synth_write_float(_synth.get(), frame - first, samples, 0, 2, samples, 1, 2);
  }

 private:
  // Declared before the synthesiser and so destroyed after it, because the synthesiser uses these
  // settings while it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, &delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, &delete_fluid_synth};
};

// The order of the fields is the sort order. At an equal frame a release (velocity 0) comes before
// a press, so a repeated key is not silenced as soon as it is struck.
struct KeyEvent {
  int Frame;
  int Velocity;
  int Key;

  auto operator<=>(const KeyEvent&) const = default;
};

}  // namespace

Signal PlaySampled(const SampledInstrument& instrument, std::span<const Tone> tones, const Score& score, int frames) {
  std::vector<KeyEvent> events;
  for (const Tone& tone : tones) {
    const int key = tone.Key + instrument.Transpose;
    const double start = std::max(score.TimeOf(tone), 0.0);
    events.push_back({FramesOf(start), tone.Velocity, key});
    // Drums get no release and ring out as their samples do.
    if (!instrument.IsDrumKit) {
      // At 120 BPM a tone of 4 steps from step 0 spans 0.5 s and is let go at 0.48 s. The nudge
      // moves both ends alike.
      const double end = score.TimeOf(tone.Step + tone.Length) + tone.Nudge - BreathSeconds;
      // However short the tone, its release comes at least a breath after its start.
      events.push_back({FramesOf(std::max(end, start + BreathSeconds)), 0, key});
    }
  }
  std::ranges::sort(events);

  Synthesizer synthesizer(instrument);
  Signal output;
  output.Samples.reserve(static_cast<size_t>(frames) * 2);
  for (const KeyEvent& event : events) {
    synthesizer.RenderUntil(event.Frame, output);
    synthesizer.Press(event.Key, event.Velocity);
  }
  synthesizer.RenderUntil(frames, output);
  return output;
}

}  // namespace Content
