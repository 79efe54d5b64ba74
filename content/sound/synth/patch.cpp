/*
 * Turns lines of patch names, keys and settings into layers, and renders the layers to stereo
 * sound. Text becomes `Patch` values first; each patch then renders its notes one by one and mixes
 * them, and the layers are summed and, for effects, scaled to a level. Random numbers come from
 * fixed seeds, so the same text gives the same sound each time.
 */
#include "content/sound/synth/patch.h"

#include <algorithm>
#include <sstream>

#include "content/generator/recipe.h"
#include "engine/core/random.h"

namespace Content {
namespace {

/// Pitch, envelope and filter move once in this many frames.
constexpr int ControlFrames = 8;
constexpr float RoomSeconds = 1.1f;

const std::map<std::string, float Patch::*> Settings{
    {"sine", &Patch::Sine},       {"saw", &Patch::Saw},         {"square", &Patch::Square},
    {"noise", &Patch::Noise},     {"ratio", &Patch::Ratio},     {"index", &Patch::Index},
    {"bright", &Patch::Bright},   {"detune", &Patch::Detune},   {"attack", &Patch::Attack},
    {"hold", &Patch::Hold},       {"decay", &Patch::Decay},     {"transpose", &Patch::Transpose},
    {"bend", &Patch::Bend},       {"settle", &Patch::Settle},   {"glide", &Patch::Glide},
    {"vibrato", &Patch::Vibrato}, {"tremolo", &Patch::Tremolo}, {"wah", &Patch::Wah},
    {"rate", &Patch::Rate},       {"low", &Patch::Low},         {"band", &Patch::Band},
    {"high", &Patch::High},       {"sweep", &Patch::Sweep},     {"resonance", &Patch::Resonance},
    {"gain", &Patch::Gain},       {"pan", &Patch::Pan},         {"room", &Patch::Room},
    {"at", &Patch::At},           {"step", &Patch::Step},       {"repeat", &Patch::Repeat},
    {"scatter", &Patch::Scatter}};

/// Applies words up to the end of a layer.
void ReadLayer(std::istream& words, Patch& patch) {
  // Kept apart so that a layer's own keys replace the patch's as a whole, while a layer that names
  // none keeps them.
  std::vector<float> keys;
  for (std::string word; words >> word && word != "+";) {
    const size_t equals = word.find('=');
    // Without an equals sign `equals` is `npos`, and the whole word is looked up. Whatever isn't a
    // setting goes to `ParseKey`, which therefore also rejects misspelt settings.
    if (const auto setting = Settings.find(word.substr(0, equals)); setting != Settings.end()) {
      patch.*setting->second = std::stof(word.substr(equals + 1));
    } else {
      keys.push_back(ParseKey(word));
    }
  }
  if (!keys.empty()) patch.Keys = keys;
}

// Rises as a square, holds at 1, then falls. The factor `1 - fall` brings the exponential to
// exactly 0 at the end; halfway through the decay the level is about 0.09.
float EnvelopeAt(const Patch& patch, float time) {
  if (time < patch.Attack) return time * time / (patch.Attack * patch.Attack);
  const float fall = std::clamp((time - patch.Attack - patch.Hold) / patch.Decay, 0.0f, 1.0f);
  return std::exp(-3.5f * fall) * (1 - fall);
}

}  // namespace

float ParseKey(const std::string& word) {
  // A letter's place in this string is its semitone above C, with the blanks standing for the
  // sharps. For "F#5" that is 5, plus 1 for the sharp, plus (5 + 1) * 12, which makes 78.
  const size_t letter = std::string_view("C D EF G A B").find(word.front());
  const bool isSharp = word.size() == 3 && word[1] == '#';
  if (letter == std::string_view::npos || word.size() != (isSharp ? 3u : 2u) || !std::isdigit(word.back())) {
    throw ContentError("\"" + word + "\" is neither a key nor a setting");
  }
  return static_cast<float>((word.back() - '0' + 1) * 12 + letter + isSharp);
}

Signal Patch::RenderNote(float key, std::uint64_t seed) const {
  const float length = Attack + Hold + Decay;
  // At most one of the three is meant to be set, so the sum is that one, or 0 for no filter.
  const float cutOff = Low + Band + High;
  Engine::RandomSource random(seed);
  Signal note;
  note.Resize(FramesOf(length));
  // Both channels draw from the same random source in turn, so their noise differs and sounds
  // wide.
  for (const int channel : {0, 1}) {
    Filter filter;
    float phase = 0, modulatorPhase = 0, step = 0, depth = 0, level = 0, levelStep = 0;
    for (int frame = 0; frame < note.Frames(); ++frame) {
      if (frame % ControlFrames == 0) {
        // The time at the end of the block, since `level` moves in a straight line and arrives
        // there after `ControlFrames` steps.
        const float time = static_cast<float>(frame + ControlFrames) / SampleRate;
        const float wave = std::sin(Tau * Rate * time);
        const float offset = Bend * std::exp(-time / Settle) + Glide * time / length + Vibrato * wave;
        // `Detune` is split evenly: 0.2 tunes the left 0.1 semitones down and the right 0.1 up.
        // The cap stays below half a cycle a frame, where pitches would alias and the two rounded
        // edges of `Sawtooth` would overlap.
        step = std::min(0.45f, HertzOf(key + Transpose + offset + Detune * (channel - 0.5f)) / SampleRate);
        depth = Index * std::exp(-time / Bright);
        levelStep = (EnvelopeAt(*this, time) * (1 - Tremolo * (1 - wave) / 2) - level) / ControlFrames;
        filter.Tune(cutOff * std::exp2(Sweep * time / length + Wah * wave), Resonance);
      }
      float sample = 0;
      if (Sine > 0) sample += Sine * std::sin(Tau * phase + depth * std::sin(Tau * modulatorPhase));
      if (Saw > 0) sample += Saw * Sawtooth(phase, step);
      // Two sawtooths half a cycle apart differ by -1 in the first half of the cycle and 1 in the
      // second, and keep their rounded edges.
      if (Square > 0) sample += Square * (Sawtooth(phase, step) - Sawtooth(Wrap(phase + 0.5f), step));
      if (Noise > 0) sample += Noise * random.Range(-1.0f, 1.0f);
      if (cutOff > 0) {
        const Filter::Output output = filter.Run(sample);
        sample = Low > 0 ? output.Low : Band > 0 ? output.Band : output.High;
      }
      level += levelStep;
      note.At(frame, channel) = sample * level;
      phase = Wrap(phase + step);
      modulatorPhase = Wrap(modulatorPhase + step * Ratio);
    }
  }
  return note;
}

Signal Patch::Render() const {
  Engine::RandomSource random(1);
  const auto chance = [&] { return Scatter * random.Range(-1.0f, 1.0f); };
  Signal layer;
  for (size_t index = 0; index < Keys.size() * static_cast<size_t>(Repeat); ++index) {
    // Chance only ever delays a note, by up to twice `Scatter` steps, so none starts before `At`.
    // The draws for time, key, gain and pan follow a fixed order; changing it changes every
    // scattered sound.
    const float time = At + Step * (index + std::abs(chance()) * 2);
    const float key = Keys[index % Keys.size()] + chance() * 4;
    const float gain = Gain * (1 + chance() / 2);
    layer.Mix(RenderNote(key, index), FramesOf(time), gain, std::clamp(Pan + chance(), -1.0f, 1.0f));
  }
  if (Room > 0) layer.Reverberate(Room, RoomSeconds);
  return layer;
}

std::vector<Patch> PatchBank::Parse(const std::string& sound) const {
  std::vector<Patch> layers;
  std::istringstream words(sound);
  for (std::string name; words >> name;) {
    const auto found = _definitions.find(name);
    if (found == _definitions.end()) throw ContentError("there is no patch \"" + name + "\"");
    std::istringstream definition(found->second);
    // The patch's definition is read over the defaults, then the sound's own words over both, so
    // the later setting wins.
    ReadLayer(definition, layers.emplace_back());
    ReadLayer(words, layers.back());
  }
  return layers;
}

Signal RenderLayers(const std::vector<Patch>& layers) {
  Signal sound;
  for (const Patch& layer : layers) sound.Mix(layer.Render());
  return sound;
}

Signal RenderEffect(const std::vector<Patch>& layers, float level, float ceiling) {
  Signal sound = RenderLayers(layers);
  // Also keeps the divisions below from dividing by zero.
  if (sound.Peak() == 0) throw ContentError("a sound is silent");
  // The smaller gain wins. A loudness of 0.1 raised to 0.13 needs a gain of 1.3, but with a peak
  // of 0.9 and a ceiling of 0.8 it gets only 0.89.
  sound.Scale(std::min(level / sound.Loudness(0), ceiling / sound.Peak()));
  sound.TrimSilentEnd();
  return sound;
}

// The last frame of the loop is followed by its first, where the overhang is still near full level
// and the loop's own start near zero, so the sound runs on as it did. The two gains add up to
// about 1 throughout. `frames` should cover at least the blend, or mixing the overhang would
// lengthen the loop.
Signal CloseLoop(const Signal& sound, int frames) {
  constexpr float BlendSeconds = 0.1f;
  Signal loop = sound.Slice(0, frames);
  loop.Fade(BlendSeconds, 0);
  Signal overhang = sound.Slice(frames, FramesOf(BlendSeconds));
  overhang.Fade(0, BlendSeconds);
  loop.Mix(overhang);
  return loop;
}

}  // namespace Content
