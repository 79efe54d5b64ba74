#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/sound/synth/signal.h"

namespace Content {

/// Reads a key such as "C4" (60) or "F#5".
float ParseKey(const std::string& word);

/// The settings of the synthesiser for one layer of a sound. Times are seconds and intervals semitones.
struct Patch {
  // The oscillators' levels.
  float Sine = 0;
  float Saw = 0;
  float Square = 0;
  float Noise = 0;
  /// A second sine at `Ratio` times the pitch modulates the first by `Index`, which dies away over `Bright`.
  float Ratio = 1;
  float Index = 0;
  float Bright = 0.1f;
  /// How far apart the left and right channels are tuned.
  float Detune = 0;

  float Attack = 0.001f;
  float Hold = 0;
  float Decay = 0.2f;

  float Transpose = 0;
  /// The note starts `Bend` away from its pitch and settles over `Settle`.
  float Bend = 0;
  float Settle = 0.02f;
  /// How far the pitch has moved by the note's end.
  float Glide = 0;
  /// The depths of the modulations that run at `Rate` hertz; `Wah` is in octaves.
  float Vibrato = 0;
  float Tremolo = 0;
  float Wah = 0;
  float Rate = 6;

  /// The filter is whichever of these cut-offs is set. By the note's end it has moved `Sweep` octaves.
  float Low = 0;
  float Band = 0;
  float High = 0;
  float Sweep = 0;
  float Resonance = 0.8f;

  float Gain = 1;
  float Pan = 0;
  float Room = 0;

  /// The `Keys` are played `Repeat` times over, `Step` apart from `At` on. `Scatter` varies each by chance.
  std::vector<float> Keys{60};
  float At = 0;
  float Step = 0;
  float Repeat = 1;
  float Scatter = 0;

  Signal RenderNote(float key, std::uint64_t seed) const;
  Signal Render() const;
};

/// Named patches, from which sounds are written as layers: `bell C6 E6 step=.05 + whoosh gain=.5`.
class PatchBank {
 public:
  /// Each definition holds keys and settings, as a layer does after its name.
  explicit PatchBank(std::map<std::string, std::string> definitions) : _definitions(std::move(definitions)) {}

  /// Throws `ContentError` for an unknown patch, setting or key.
  std::vector<Patch> Parse(const std::string& sound) const;

 private:
  std::map<std::string, std::string> _definitions;
};

Signal RenderLayers(const std::vector<Patch>& layers);

/// The highest peak of an effect, unless it asks for less.
inline constexpr float EffectCeiling = 0.8f;

/// Renders a short sound whose loudest moment has the RMS `level`, or less where it would peak above `ceiling`.
Signal RenderEffect(const std::vector<Patch>& layers, float level, float ceiling = EffectCeiling);

/// The first `frames` of a steady sound, with what follows blended into their start so that they repeat seamlessly.
Signal CloseLoop(const Signal& sound, int frames);

}  // namespace Content
