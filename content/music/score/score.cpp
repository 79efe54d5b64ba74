/*
 * Turns a song's JSON into a `Score`. `Score::Read` settles the key and the merged style first,
 * because pitches are computed while sections are appended, and then walks the form, placing each
 * section where the one before ended. Sections and chords are thus stored in step order, which the
 * binary searches in `SectionAt` and `ChordAt` rely on. Errors on the way surface as a
 * `ContentError` that names the path.
 */
#include "content/music/score/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "content/sound/sheets.h"

namespace Content {
namespace {

const std::map<std::string, Role> Roles{{"intro", Role::Intro},   {"verse", Role::Verse}, {"build", Role::Build},
                                        {"chorus", Role::Chorus}, {"break", Role::Break}, {"outro", Role::Outro}};

// Empty words are dropped, so doubled separators do no harm.
std::vector<std::string> Words(const std::string& text, char separator = ' ') {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

/// Degrees count from 0, the tonic an octave below the melody's middle.
int KeyOfDegree(const Score& score, int degree) {
  constexpr std::array Major{0, 2, 4, 5, 7, 9, 11};
  constexpr std::array Minor{0, 2, 3, 5, 7, 8, 10};
  // With a tonic of 60 in major, degree 0 is 48, degree 7 is 60 and degree 9 is 64; in minor,
  // degree 9 is 63. The degree must not be negative.
  return score.Tonic + (degree / 7 - 1) * 12 + (score.IsMinor ? Minor : Major)[degree % 7];
}

// A symbol's place in the string is its degree: capitals give 0 to 6, digits 7 to 13 and small
// letters 14 to 20. Letters are scale degrees, not note names, so 'A' is the tonic.
int DegreeOf(char symbol) {
  const size_t degree = std::string_view("ABCDEFG1234567abcdefg").find(symbol);
  if (degree == std::string_view::npos) throw ContentError(fmt::format("'{}' is not a degree of the scale", symbol));
  return static_cast<int>(degree);
}

// Stacks every other degree of the scale on the root. "E" in major with a tonic of 60 takes
// degrees 4, 6, 8 and 10, which are keys 55, 59, 62 and 65. Only the name's first character and a
// final 'M' count.
Chord ReadChord(const Score& score, const std::string& name, int step, int transpose) {
  Chord chord{step};
  for (int index = 0; index < 4; ++index) {
    chord.Keys[index] = KeyOfDegree(score, DegreeOf(name[0]) + index * 2) + transpose;
  }
  // Forces a major third, whatever the scale has there: in minor, "EM" raises 58 to 59.
  if (name.ends_with('M')) chord.Keys[1] = chord.Keys[0] + 4;
  return chord;
}

/// A word of the form: a section's name, which is its role's with an optional number ("verse2" is a second verse
/// of its own), and then optionally a key change in semitones ("chorus+2").
struct FormWord {
  std::string Name;
  Content::Role Role{};
  int Transpose = 0;
};

// "verse2-1" gives the name "verse2", which finds the written section, the role Verse and a
// transposition of -1.
FormWord ReadFormWord(const std::string& word) {
  FormWord read;
  const size_t sign = word.find_first_of("+-");
  read.Name = word.substr(0, sign);
  if (sign != std::string::npos) read.Transpose = std::stoi(word.substr(sign));
  const std::string role = read.Name.substr(0, read.Name.find_first_of("0123456789"));
  if (!Roles.contains(role)) throw ContentError(fmt::format("the form has an unknown section {}", word));
  read.Role = Roles.at(role);
  return read;
}

// Each word of `melody` is one bar. The chords start over when they run out, so 4 bars of chords
// carry 8 of melody; the sizes must divide evenly so that the section ends with a full round.
void AppendSection(Score& score, Role role, const Json& written, int transpose) {
  const std::vector<std::string> chords = Words(written.at("chords"));
  const std::vector<std::string> melody = Words(written.at("melody"));
  if (chords.empty() || melody.empty() || melody.size() % chords.size() != 0) {
    throw ContentError(fmt::format("{} bars of chords do not fit {} of melody", chords.size(), melody.size()));
  }
  // `Steps()` reads the last section, so it cannot be asked before there is one.
  const int start = score.Sections.empty() ? 0 : score.Steps();
  int barStep = start;
  for (size_t bar = 0; bar < melody.size(); ++bar, barStep += StepsPerBar) {
    const std::vector<std::string> changes = Words(chords[bar % chords.size()], ',');
    for (int index = 0; index < std::ssize(changes); ++index) {
      // Changes share the bar evenly, rounded down to a step: three of them fall on steps 0, 5 and
      // 10.
      const int step = barStep + index * StepsPerBar / static_cast<int>(changes.size());
      score.Chords.push_back(ReadChord(score, changes[index], step, transpose));
    }
    for (const Stroke& stroke : ReadBar(melody[bar])) {
      const int key = KeyOfDegree(score, DegreeOf(stroke.Symbol)) + stroke.IsSharp + transpose;
      // Notes on the beat (steps 0, 4, 8 and 12 of the bar) are struck a little harder.
      score.Melody.push_back({barStep + stroke.Step, stroke.Length, key, stroke.Step % StepsPerBeat == 0 ? 104 : 96});
    }
  }
  // Counted before the section is added, so the first of a role gets 0.
  const auto repeat = static_cast<int>(std::ranges::count(score.Sections, role, &Section::Role));
  score.Sections.push_back({role, start, barStep, repeat});
}

}  // namespace

// "1-.#2" has 4 slots of 4 steps, as '#' takes none. The '1' starts at step 0 and is held to a
// length of 8, the rest fills steps 8 to 11, and a sharp '2' starts at step 12.
std::vector<Stroke> ReadBar(std::string_view bar) {
  const auto slots = static_cast<int>(bar.size() - std::ranges::count(bar, '#'));
  if (slots == 0 || StepsPerBar % slots != 0) throw ContentError(fmt::format("the bar {} has {} slots", bar, slots));
  const int slotSteps = StepsPerBar / slots;
  std::vector<Stroke> strokes;
  int step = 0;
  bool isSharp = false;
  for (const char symbol : bar) {
    if (symbol == '-') {
      // A hold must directly follow its note or another hold; at the start of a bar or after a
      // rest it throws.
      if (strokes.empty() || strokes.back().Step + strokes.back().Length != step) {
        throw ContentError(fmt::format("the bar {} holds a note that is not sounding", bar));
      }
      strokes.back().Length += slotSteps;
    } else if (symbol != '.' && symbol != '#') {
      strokes.push_back({step, slotSteps, symbol, isSharp});
    }
    // A sharp lasts for one symbol and takes up no time.
    isSharp = symbol == '#';
    if (!isSharp) step += slotSteps;
  }
  return strokes;
}

Score Score::Read(const Catalog& catalog, const std::string& path) try {
  const Json written = catalog.ReadJson(path).at("score");
  const Json styles = catalog.ReadJson("music/styles.json");
  const std::vector<std::string> key = Words(written.at("key"));

  Score score;
  score.Bpm = written.at("bpm");
  score.Tonic = static_cast<int>(ParseKey(key.at(0)));
  score.IsMinor = key.at(1) == "minor";
  score.Style = styles.at("default");
  // The named style overrides the default entry key by key; a null in it removes the key.
  score.Style.merge_patch(styles.at(written.at("style").get<std::string>()));
  score.Swing = score.Style.at("swing");
  for (const std::string& word : Words(written.at("form"))) {
    const FormWord section = ReadFormWord(word);
    AppendSection(score, section.Role, written.at(section.Name), section.Transpose);
  }
  if (score.Sections.empty()) throw ContentError("the form is empty");
  // The written score and the merged style both go in, so an edit to either changes the digest.
  score.Digest = PatchInputs(catalog).Code("music/score").Text(written.dump()).Text(score.Style.dump()).Digest();
  return score;
} catch (const std::exception& error) {
  throw ContentError(fmt::format("{}: {}", path, error.what()));
}

const Section& Score::SectionAt(int step) const {
  // Finds the first section that starts after the step and goes back one, so a boundary belongs to
  // the section that begins there. Sections must not be empty and the step must not lie before the
  // first; steps past the end give the last section.
  return *std::prev(std::ranges::upper_bound(Sections, step, {}, &Section::Start));
}

const Chord& Score::ChordAt(int step) const {
  // A chord lasts until the next one starts, under the same preconditions as `SectionAt`.
  return *std::prev(std::ranges::upper_bound(Chords, step, {}, &Chord::Step));
}

const Section& Score::First(Role role) const {
  const auto found = std::ranges::find(Sections, role, &Section::Role);
  if (found == Sections.end()) throw ContentError("a song needs a verse, a build, a chorus and a break");
  return *found;
}

const Section& Score::Last(Role role) const {
  // Goes through `First` for its error, after which the search from the back is sure to find a
  // section.
  const Section& first = First(role);
  return *std::find_if(Sections.rbegin(), Sections.rend(),
                       [&](const Section& other) { return other.Role == first.Role; });
}

}  // namespace Content
