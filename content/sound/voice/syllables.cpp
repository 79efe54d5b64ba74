/*
 * Turns UTF-8 text into the syllables that Speak voices. Letters decodes the bytes into code
 * points and drops tags, then ReadSyllables walks them in order, taking kana from a table and
 * inventing sounds for kanji, ASCII letters and digits. Small vowels, long marks and punctuation
 * act on the sound just before them, so at the start of the text or after a silence they add
 * nothing.
 */
#include "content/sound/voice/syllables.h"

#include <bit>
#include <cctype>
#include <string>

namespace Content {
namespace {

/// Two letters for each hiragana from U+3041 on. The consonant '<' replaces the vowel of the syllable before.
constexpr std::string_view Readings =
    "<a a<i i<u u<e e<o okagakigikugukegekogosazasizisuzusezesozotadatizi  tuzutedetodonaninuneno"
    "habapahibipihubupuhebepehobopomamimumemo<aya<uyu<oyorarirurero<awa i e o nbukake";
static_assert(Readings.size() == (U'ゖ' - U'ぁ' + 1) * 2);

std::u32string Letters(std::string_view text) {
  std::u32string letters;
  bool isInTag = false;
  for (const unsigned char byte : text) {
    const int leadingOnes = std::countl_one(byte);
    if (isInTag || byte == '<') {
      isInTag = byte != '>';
    } else if (leadingOnes == 1 && !letters.empty()) {
      // Each continuation byte adds six bits: あ arrives as E3 81 82 and grows from 0x3 through
      // 0xC1 to 0x3042.
      letters.back() = letters.back() << 6 | (byte & 0x3F);
    } else {
      letters.push_back(byte & (0x7F >> leadingOnes));
    }
  }
  return letters;
}

char MarkOf(char32_t letter) {
  const auto isOneOf = [&](std::u32string_view marks) { return marks.find(letter) != marks.npos; };
  return isOneOf(U"!！♪") ? '!' : isOneOf(U"?？") ? '?' : isOneOf(U".。…") ? '.' : isOneOf(U",、 　\n") ? ',' : ' ';
}

Syllable Invent(char32_t letter) {
  constexpr std::string_view Consonants = "kstnhmyrgd ";
  return {Consonants[letter % Consonants.size()], "aiueo"[letter % 5]};
}

}  // namespace

std::vector<Syllable> ReadSyllables(std::string_view text) {
  std::vector<Syllable> syllables;
  for (char32_t letter : Letters(text)) {
    // Katakana lies in the same order as hiragana, so one shift lets both share the table.
    if (letter >= U'ァ' && letter <= U'ヶ') letter -= U'ァ' - U'ぁ';
    const bool followsSound = !syllables.empty() && syllables.back().Vowel != ' ';
    if (letter >= U'ぁ' && letter <= U'ゖ') {
      const std::string_view reading = Readings.substr((letter - U'ぁ') * 2, 2);
      if (reading[0] != '<') {
        // The small っ reads as two spaces and so becomes a silence without a mark.
        syllables.push_back({reading[0], reading[1]});
      } else if (followsSound) {
        syllables.back().Vowel = reading[1];
      }
    } else if (letter == U'ー' || letter == U'〜' || letter == U'～') {
      if (followsSound) syllables.push_back({' ', syllables.back().Vowel});
    } else if (const char mark = MarkOf(letter); mark != ' ') {
      // Of several marks in a row only the first counts: "！？" leaves just '!'.
      if (followsSound) syllables.push_back({.Mark = mark});
    } else if (letter >= U'一' && letter <= U'鿿') {
      syllables.push_back(Invent(letter));
      // 一 is 19968, which 3 divides, so it stays the single syllable "ne"; other remainders add a
      // second one.
      if (letter % 3 != 0) syllables.push_back(Invent(letter / 7));
    } else if (letter < 0x80 && std::isalnum(static_cast<int>(letter))) {
      syllables.push_back(Invent(letter));
    }
  }
  return syllables;
}

}  // namespace Content
