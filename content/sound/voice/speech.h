#pragma once

#include <string_view>

#include "content/generator/catalog.h"
#include "content/sound/synth/signal.h"

namespace Content {

/// How one character sounds.
struct Timbre {
  /// The key that she speaks around.
  float Pitch = 62;
  /// Scales the formants: above 1 is smaller and brighter.
  float Brightness = 1.15f;
  /// Syllables a second.
  float Pace = 8.5f;
  /// How many semitones her pitch wanders.
  float Lilt = 3;
  float Breath = 0.1f;
};

/// The settings of sound/voice/timbres.json for a character id, or for anyone unlisted.
Json TimbreSettings(const Json& timbres, const std::string& character);
Timbre TimbreOf(const Json& settings);

/// Speaks a line as pitched syllables. A line with nothing to say gives a moment of silence.
Signal Speak(std::string_view text, const Timbre& timbre);

}  // namespace Content
