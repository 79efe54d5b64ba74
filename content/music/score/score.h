#pragma once

#include <string>
#include <vector>

#include "content/generator/catalog.h"

namespace Content {

/// Music is written in steps: sixteenth notes in four-four time.
inline constexpr int StepsPerBeat = 4;
inline constexpr int StepsPerBar = 16;

/// What a section is for. It decides who plays in the band, and what the charts do.
enum class Role { Intro, Verse, Build, Chorus, Break, Outro };

/// One note. Steps count from the start of the piece.
struct Tone {
  int Step = 0;
  int Length = 1;
  int Key = 0;
  int Velocity = 100;
  /// Seconds ahead of the step (below 0) or behind it, by which a player leans off the grid.
  double Nudge = 0;
};

/// A symbol of a written bar, with the steps that it lasts.
struct Stroke {
  int Step = 0;
  int Length = 0;
  char Symbol = 0;
  bool IsSharp = false;
};

/// Reads one bar of 1, 2, 4, 8 or 16 even slots: '.' rests, '-' holds the slot before, and '#' sharpens the next.
std::vector<Stroke> ReadBar(std::string_view bar);

struct Section {
  Content::Role Role{};
  int Start = 0;
  int End = 0;
  /// How many sections of this role came before.
  int Repeat = 0;

  int LastBar() const { return End - StepsPerBar; }
};

struct Chord {
  int Step = 0;
  /// The keys of its root, third, fifth and seventh.
  std::array<int, 4> Keys{};
};

/// A piece of music with its form written out.
struct Score {
  /// Reads a score's file, given relative to content/.
  static Score Read(const Catalog& catalog, const std::string& path);

  double Bpm = 0;
  /// The key of the scale's first degree in the melody's middle octave.
  int Tonic = 0;
  bool IsMinor = false;
  /// The share of a step by which every second step is late.
  double Swing = 0;
  /// An entry of styles.json.
  Json Style;
  std::vector<Section> Sections;
  std::vector<Chord> Chords;
  std::vector<Tone> Melody;
  /// Covers everything that the piece's sound depends on.
  std::string Digest;

  int Steps() const { return Sections.back().End; }
  double TimeOf(int step) const { return (step + (step % 2) * Swing) * 60 / Bpm / StepsPerBeat; }
  double TimeOf(const Tone& tone) const { return TimeOf(tone.Step) + tone.Nudge; }
  const Section& SectionAt(int step) const;
  const Chord& ChordAt(int step) const;
  /// Throws `ContentError` when the form has no section of that role.
  const Section& First(Role role) const;
  const Section& Last(Role role) const;
};

}  // namespace Content
