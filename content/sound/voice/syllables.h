#pragma once

#include <string_view>
#include <vector>

namespace Content {

/// One beat of speech.
struct Syllable {
  /// One of "kgsztdnhbpmyrw", or a space for none.
  char Consonant = ' ';
  /// One of "aiueo", 'n' for the nasal, or a space for a silence.
  char Vowel = ' ';
  /// The punctuation that a silence stands for: one of ",.!?", or a space.
  char Mark = ' ';
};

/// Reads kana as they are spoken. Any other letter gets syllables of its own, always the same; `<tags>` are skipped.
std::vector<Syllable> ReadSyllables(std::string_view text);

}  // namespace Content
