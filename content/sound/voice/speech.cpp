#include "content/sound/voice/speech.h"

#include <algorithm>
#include <array>

#include "content/sound/voice/syllables.h"
#include "engine/core/random.h"

namespace Content {
namespace {

constexpr float SpeechLevel = 0.16f;
constexpr int ControlFrames = 32;

using Formants = std::array<float, 3>;

Formants FormantsOf(char vowel) {
  switch (vowel) {
    case 'a': return {800, 1300, 2750};
    case 'i': return {320, 2450, 3100};
    case 'u': return {360, 1400, 2550};
    case 'e': return {510, 2050, 2750};
    case 'o': return {500, 880, 2700};
    default: return {270, 1100, 2400};
  }
}

/// What the mouth does for a while. The voice glides from one gesture to the next.
struct Gesture {
  float Seconds = 0;
  float Key = 0;
  Formants Mouth{};
  float Voicing = 0;
  float Hiss = 0;
  float HissHertz = 3000;
};

/// The gestures that lead into a vowel; their lengths are shares of the syllable.
std::vector<Gesture> Articulate(char consonant, const Gesture& vowel) {
  const auto closure = [&](float voicing) { return Gesture{0.2f, vowel.Key, FormantsOf('n'), voicing}; };
  const auto hiss = [&](float share, float hertz, float voicing) {
    return Gesture{share, vowel.Key, vowel.Mouth, voicing, 0.12f, hertz};
  };
  switch (consonant) {
    case 'k': return {closure(0), hiss(0.18f, 2400, 0)};
    case 't': return {closure(0), hiss(0.14f, 4600, 0)};
    case 'p': return {closure(0), hiss(0.1f, 1000, 0)};
    case 'g': return {closure(0.15f), hiss(0.08f, 2200, 0.4f)};
    case 'd': return {closure(0.15f), hiss(0.06f, 3800, 0.4f)};
    case 'b': return {closure(0.15f)};
    case 's': return {hiss(0.42f, 6500, 0)};
    case 'z': return {hiss(0.3f, 5500, 0.3f)};
    case 'h': return {hiss(0.3f, vowel.Mouth[1], 0)};
    case 'n':
    case 'm': return {{0.35f, vowel.Key, FormantsOf('n'), 0.5f}};
    case 'r': return {{0.16f, vowel.Key, {350, 1600, 2300}, 0.3f}};
    case 'y': return {{0.3f, vowel.Key, FormantsOf('i'), 0.7f}};
    case 'w': return {{0.3f, vowel.Key, {330, 750, 2400}, 0.7f}};
    default: return {};
  }
}

/// A phrase starts low, leaps up and sinks; its last syllable lingers and takes its tune from the punctuation.
std::vector<Gesture> Intone(const std::vector<Syllable>& syllables, const Timbre& timbre) {
  std::vector<Gesture> gestures;
  const float beat = 1 / timbre.Pace;
  int place = 0;
  for (size_t index = 0; index < syllables.size(); ++index) {
    const Syllable& syllable = syllables[index];
    if (syllable.Vowel == ' ') {
      if (gestures.empty()) continue;
      const float rest = syllable.Mark == ' ' ? 0.8f : syllable.Mark == ',' ? 1.2f : 2.2f;
      gestures.push_back({beat * rest, gestures.back().Key, gestures.back().Mouth});
      if (syllable.Mark != ' ') place = 0;
      continue;
    }
    const float accent = static_cast<float>((syllable.Consonant * 3 + syllable.Vowel + place / 2) % 5) / 5 - 0.4f;
    const float contour = place == 0 ? -0.5f : std::max(-0.6f, 0.8f - 0.11f * place) + accent;
    Gesture vowel{beat, timbre.Pitch + timbre.Lilt * contour, FormantsOf(syllable.Vowel), 1};
    for (Gesture gesture : Articulate(syllable.Consonant, vowel)) {
      gesture.Seconds *= beat;
      vowel.Seconds -= gesture.Seconds * 0.8f;
      gestures.push_back(gesture);
    }
    gestures.push_back(vowel);
    ++place;

    const char mark = index + 1 < syllables.size() ? syllables[index + 1].Mark : '.';
    if (mark == ' ') continue;
    const float turn = mark == '?' ? 5 : mark == '!' ? 2 : mark == '.' ? -2 : 0;
    gestures.push_back({beat * 0.7f, vowel.Key + turn, vowel.Mouth, 0.7f});
  }
  gestures.push_back({0.1f, gestures.empty() ? timbre.Pitch : gestures.back().Key, FormantsOf('u')});
  return gestures;
}

/// The flow of air through the vocal folds over one period, from 0 to 1: they open slowly and close quickly, and stay
/// shut for the last part of the cycle. A breathy voice opens for longer and closes more softly, which darkens it; a
/// pressed one snaps shut, which makes it bright and crisp.
float GlottalFlow(float phase, float breath) {
  const float opening = 0.36f + 0.3f * breath;
  const float closing = 0.14f + 0.25f * breath;
  if (phase < opening) return 0.5f - 0.5f * std::cos(Tau / 2 * phase / opening);
  if (phase < opening + closing) return std::cos(Tau / 4 * (phase - opening) / closing);
  return 0;
}

}  // namespace

Json TimbreSettings(const Json& timbres, const std::string& character) {
  return timbres.at(timbres.contains(character) ? character : "0");
}

Timbre TimbreOf(const Json& settings) {
  return {settings.at("pitch"), settings.at("brightness"), settings.at("pace"), settings.at("lilt"),
          settings.at("breath")};
}

Signal Speak(std::string_view text, const Timbre& timbre) {
  // The vocal tract as five resonances in a row: the vowel's three, and two higher ones that every vowel shares, each
  // with the bandwidth of a real one. In a row they give each other the levels that a throat does.
  constexpr std::array<float, 5> Bandwidths{70, 95, 140, 230, 320};
  constexpr std::array<float, 2> UpperFormants{3900, 4900};
  const std::vector<Gesture> gestures = Intone(ReadSyllables(text), timbre);
  Engine::RandomSource random(1);
  std::array<Filter, 5> tract;
  Filter teeth;
  Filter rumble;
  rumble.Tune(90, 0.7f);
  Gesture now{.Key = gestures.front().Key, .Mouth = gestures.front().Mouth};
  float phase = 0, step = 0, flow = 0, jitter = 0, shimmer = 1;
  Signal speech;
  for (const Gesture& target : gestures) {
    teeth.Tune(target.HissHertz, 2.5f);
    for (int frame = 0; frame < FramesOf(target.Seconds); ++frame) {
      if (frame % ControlFrames == 0) {
        now.Key += (target.Key - now.Key) * 0.018f;
        // The pitch wanders a little from period to period, and sways slowly.
        jitter += (random.Range(-1.0f, 1.0f) * 0.08f - jitter) * 0.3f;
        const float sway = 0.15f * std::sin(Tau * 5.5f * static_cast<float>(speech.Frames()) / SampleRate);
        step = HertzOf(now.Key + sway + jitter) / SampleRate;
        for (size_t band = 0; band < tract.size(); ++band) {
          const bool isVowels = band < now.Mouth.size();
          if (isVowels) now.Mouth[band] += (target.Mouth[band] - now.Mouth[band]) * 0.045f;
          const float hertz = (isVowels ? now.Mouth[band] : UpperFormants[band - now.Mouth.size()]) * timbre.Brightness;
          tract[band].Tune(hertz, hertz / Bandwidths[band]);
        }
      }
      now.Voicing += (target.Voicing - now.Voicing) * 0.0025f;
      now.Hiss += (target.Hiss - now.Hiss) * 0.005f;
      const float previousPhase = phase;
      phase = Wrap(phase + step);
      if (phase < previousPhase) shimmer = 1 + random.Range(-0.06f, 0.06f);
      // The air that the folds let through, as heard at the lips, where only its changes carry.
      const float opening = GlottalFlow(phase, timbre.Breath);
      const float pulse = (opening - std::exchange(flow, opening)) / std::max(step, 1e-4f) * 0.12f;
      const float noise = random.Range(-1.0f, 1.0f);
      const float aspiration = noise * timbre.Breath * (0.35f + opening);
      float voiced = (pulse * shimmer + aspiration) * now.Voicing;
      for (Filter& formant : tract) voiced = formant.Run(voiced).Low;
      const float sample = voiced - rumble.Run(voiced).Low + teeth.Run(noise).Band * now.Hiss * 2;
      speech.Samples.insert(speech.Samples.end(), 2, sample);
    }
  }
  if (speech.Peak() > 0) speech.Scale(SpeechLevel / speech.Loudness(0.5f));
  speech.Limit(0.8f);
  return speech;
}

}  // namespace Content
