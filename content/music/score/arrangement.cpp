#include "content/music/score/arrangement.h"

#include <algorithm>

namespace Content {
namespace {

// General MIDI's drum keys.
constexpr int ClosedHat = 42;
constexpr int OpenHat = 46;
constexpr int CrashCymbal = 49;
constexpr std::array Toms{50, 48, 47, 45, 43, 41};

// The lowest key of each part's octave.
constexpr int BassFloor = 33;
constexpr int ChordFloor = 53;
constexpr int PadFloor = 57;
constexpr int ArpeggioFloor = 62;

int Fold(int key, int floor) { return floor + (key - floor + 120) % 12; }

/// A number from -1 to 1 that stands for chance, the same on every run, so that a player leans the same way each time.
double Chance(std::string_view part, int step, int key, int salt) {
  uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  for (const char letter : part) mix(static_cast<unsigned char>(letter));
  for (const int value : {step, key, salt}) mix(static_cast<uint64_t>(value) + 0x9E37);
  hash ^= hash >> 31;
  return static_cast<double>(hash % 20001) / 10000 - 1;
}

/// How hard the band plays in a section. A build rises bar by bar, and the last chorus is the loudest.
int SectionVelocity(const Score& score, const Section& section, int bar) {
  switch (section.Role) {
    case Role::Intro: return 92;
    case Role::Verse: return 92 + 3 * std::min(section.Repeat, 1);
    case Role::Build: return 92 + 18 * (bar - section.Start) / std::max(section.End - section.Start - StepsPerBar, 1);
    case Role::Chorus: return &section == &score.Last(Role::Chorus) ? 108 : 104;
    case Role::Break: return 86;
    case Role::Outro: return 102;
  }
  return 96;
}

/// Stronger on the bar and the beat, lighter off it.
int Accent(int step) {
  if (step % StepsPerBar == 0) return 6;
  if (step % (StepsPerBar / 2) == 0) return 3;
  if (step % StepsPerBeat == 0) return 1;
  return step % 2 ? -4 : -1;
}

/// Lays each player's notes off the grid and varies their strength, as the style's "late" and "loose" (milliseconds)
/// and "dynamics" (velocity) tell. The parts that charts follow stay within a few milliseconds of it.
void Humanize(const Score& score, const std::string& name, std::vector<Tone>& tones) {
  const Json& player = score.Style.at(name);
  const double late = player.value("late", 0.0) / 1000;
  const double loose = player.value("loose", 0.0) / 1000;
  const double dynamics = player.value("dynamics", 6.0);
  for (Tone& tone : tones) {
    tone.Nudge += late + loose * Chance(name, tone.Step, tone.Key, 1);
    const double velocity = tone.Velocity + Accent(tone.Step) + dynamics * Chance(name, tone.Step, tone.Key, 2);
    tone.Velocity = std::clamp(static_cast<int>(std::lround(velocity)), 24, 127);
  }
}

/// Writes the parts one bar at a time.
class Arranger {
 public:
  explicit Arranger(const Score& score) : _score(score) {}

  Arrangement Run() {
    for (const Section& section : _score.Sections) {
      for (int bar = section.Start; bar < section.End; bar += StepsPerBar) WriteBar(section, bar);
    }
    WriteMelody();
    for (auto& [name, tones] : _parts) {
      std::ranges::sort(tones, {}, [](const Tone& tone) { return std::pair(tone.Step, tone.Key); });
      Humanize(_score, name, tones);
    }
    return std::move(_parts);
  }

 private:
  void WriteBar(const Section& section, int bar) {
    const Role role = section.Role;
    const bool isLast = bar == section.LastBar();
    const bool isFull = role == Role::Chorus || role == Role::Outro;
    const bool isOpening = role == Role::Intro && bar < section.Start + 2 * StepsPerBar;
    _bar = bar;
    _end = isLast && role == Role::Break ? BreakScratchSteps.front() : StepsPerBar;
    _groove = &_score.Style.at(isFull ? "full" : "light");
    _velocity = SectionVelocity(_score, section, bar);

    if (isLast && (role == Role::Build || role == Role::Outro)) {
      WriteHit(role == Role::Outro ? StepsPerBar : BuildResumeStep);
      if (role == Role::Build) WriteRoll(BuildResumeStep, _score.Style.value("roll", 1));
      return;
    }
    const int crashBars = _score.Style.value("crashBars", 4);
    if ((bar == section.Start && role != Role::Intro) ||
        (isFull && (bar - section.Start) % (crashBars * StepsPerBar) == 0)) {
      Add("cymbal", 0, StepsPerBar, CrashCymbal);
    }
    if (role == Role::Build && bar + StepsPerBar == section.LastBar() && _score.Style.contains("riser")) {
      Add("riser", 0, 2 * StepsPerBar, 60);
    }
    if (_end < StepsPerBar) {
      for (const int step : BreakScratchSteps) _parts["scratch"].push_back({bar + step, 2, 57});
    }

    WriteChords("chords", Pattern("chords"), ChordFloor);
    if (role != Role::Verse || section.Repeat > 0) WritePad();
    if (role != Role::Verse || bar >= (section.Start + section.End) / 2) WriteLine("arpeggio", ArpeggioFloor);
    WriteDrum("hat", ClosedHat);
    if (isOpening) return;

    WriteLine("bass", BassFloor);
    WriteDrum("kick", _score.Style.at("kick").at("key"));
    if (role != Role::Intro) WriteDrum("percussion", _score.Style.at("percussion").at("key"));
    if (role == Role::Build && bar + StepsPerBar == section.LastBar()) {
      return WriteRoll(0, 2 * _score.Style.value("roll", 1));
    }
    WriteDrum("snare", SnareKey());
    if (isLast && role != Role::Break) WriteFill();
  }

  std::vector<Stroke> Pattern(const char* part) const { return ReadBar(_groove->at(part).get<std::string>()); }
  int SnareKey() const { return _score.Style.at("snare").at("key"); }

  void Add(const char* part, int step, int length, int key, int accent = 0) {
    if (step >= _end) return;
    const int kept = _end < StepsPerBar ? std::min(length, _end - step) : length;
    _parts[part].push_back({_bar + step, kept, key, _velocity + accent});
  }

  /// 'x' is a hit, 'g' a soft one and 'o' an open hat.
  void WriteDrum(const char* part, int key) {
    for (const Stroke& stroke : Pattern(part)) {
      Add(part, stroke.Step, stroke.Length, stroke.Symbol == 'o' ? OpenHat : key, stroke.Symbol == 'g' ? -32 : 0);
    }
  }

  /// '1', '3', '5' and '7' are the chord's tones, and '8' its root an octave up.
  void WriteLine(const char* part, int floor) {
    for (const Stroke& stroke : Pattern(part)) {
      const auto& keys = _score.ChordAt(_bar + stroke.Step).Keys;
      const int interval = stroke.Symbol == '8' ? 12 : keys.at((stroke.Symbol - '1') / 2) - keys[0];
      Add(part, stroke.Step, stroke.Length, Fold(keys[0], floor) + interval, stroke.Step % StepsPerBeat ? -8 : 0);
    }
  }

  /// Folding every chord into one octave keeps its voices close to those of the last.
  void WriteChords(const char* part, const std::vector<Stroke>& strokes, int floor) {
    const int voices = _score.Style.at("voices");
    for (const Stroke& stroke : strokes) {
      const Chord& chord = _score.ChordAt(_bar + stroke.Step);
      int length = 1;
      while (length < stroke.Length && _score.ChordAt(_bar + stroke.Step + length).Keys == chord.Keys) ++length;
      for (int voice = 0; voice < voices; ++voice) {
        // A seventh replaces the root, which the bass has, so that the two never rub.
        if (voice > 0 || voices < 4) Add(part, stroke.Step, length, Fold(chord.Keys.at(voice), floor), -10);
      }
    }
  }

  void WritePad() {
    const bool changes = _score.ChordAt(_bar).Keys != _score.ChordAt(_bar + StepsPerBar / 2).Keys;
    WriteChords("pad", ReadBar(changes ? "xx" : "x"), PadFloor);
  }

  void WriteHit(int length) {
    _velocity = 112;
    WriteChords("chords", {{0, length}}, ChordFloor);
    WriteChords("pad", {{0, length}}, PadFloor);
    Add("bass", 0, length, Fold(_score.ChordAt(_bar).Keys[0], BassFloor));
    Add("kick", 0, 1, _score.Style.at("kick").at("key"));
    Add("cymbal", 0, StepsPerBar, CrashCymbal);
  }

  void WriteRoll(int from, int spacing) {
    for (int step = from; step < StepsPerBar; step += spacing) Add("snare", step, 1, SnareKey(), (step - 15) * 2 - 6);
  }

  /// The style's "fill" names toms from the highest, 0, to the lowest, 5.
  void WriteFill() {
    for (const Stroke& stroke : ReadBar(_score.Style.value("fill", "..........0.1234"))) {
      Add("toms", stroke.Step, 1, Toms.at(stroke.Symbol - '0'));
    }
  }

  /// The lead sings the song. A second instrument has the intro and the break to itself, and joins it in choruses.
  /// Phrases swell towards their high notes, and held notes are leant on.
  void WriteMelody() {
    for (const Tone& written : _score.Melody) {
      const Section& section = _score.SectionAt(written.Step);
      const Role role = section.Role;
      Tone tone = written;
      const int height = tone.Key - _score.Tonic;
      tone.Velocity = SectionVelocity(_score, section, tone.Step - tone.Step % StepsPerBar) +
                      std::clamp(height, -8, 10) + (tone.Length >= StepsPerBeat ? 4 : 0);
      if (role != Role::Intro && role != Role::Break) _parts["lead"].push_back(tone);
      if (role != Role::Verse && role != Role::Build) _parts["second"].push_back(tone);
    }
  }

  const Score& _score;
  Arrangement _parts;
  // The bar being written: its first step, the step within it at which the band stops, and how it is played.
  int _bar = 0;
  int _end = StepsPerBar;
  const Json* _groove = nullptr;
  int _velocity = 100;
};

}  // namespace

Arrangement Arrange(const Score& score) { return Arranger(score).Run(); }

}  // namespace Content
