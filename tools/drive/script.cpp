/*
 * Splits a script line into a step's name, its words by position and its options by key. Parse
 * works through a view of the line, and each helper removes what it has read from the front. An
 * unclosed quote fails while parsing; a missing word or a malformed number fails when the step
 * asks for it.
 */
#include "tools/drive/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Tools {
namespace {

constexpr std::string_view Blanks = " \t\r";

// Expects `rest` to start with the opening quote and leaves it just after the closing one.
std::string TakeQuoted(std::string_view& rest) {
  std::string text;
  for (size_t index = 1; index < rest.size(); ++index) {
    char letter = rest[index];
    if (letter == '"') {
      rest.remove_prefix(index + 1);
      return text;
    }
    // An escaped quote is taken as a letter here, so it does not end the text.
    if (letter == '\\' && ++index < rest.size()) letter = rest[index] == 'n' ? '\n' : rest[index];
    text += letter;
  }
  throw StepFailure("a quote is not closed");
}

Word TakeWord(std::string_view& rest) {
  if (rest.starts_with('"')) return {TakeQuoted(rest), true};
  const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
  rest.remove_prefix(word.size());
  return {std::string(word), false};
}

/// Takes a leading `key=`, if there is one.
std::string TakeKey(std::string_view& rest) {
  // Letters alone make a key: `nth=2` is an option, `x1=2` a plain word.
  const auto end =
      std::find_if_not(rest.begin(), rest.end(), [](unsigned char letter) { return std::isalpha(letter); });
  if (end == rest.begin() || end == rest.end() || *end != '=') return {};
  std::string key(rest.begin(), end);
  rest.remove_prefix(key.size() + 1);
  return key;
}

double RequireNumber(const Word& word) {
  if (const auto number = ParseNumber(word.Text)) return *number;
  throw StepFailure("'" + word.Text + "' is not a number");
}

}  // namespace

// The whole text must be used up, so "12px" is no number.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Step> Step::Parse(std::string_view line) {
  Step step;
  while (true) {
    line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
    // A `#` starts a comment only where a word could begin; `a#b` stays one word.
    if (line.empty() || line.starts_with('#')) break;
    if (step._name.empty()) {
      step._name = TakeWord(line).Text;
    } else if (std::string key = TakeKey(line); !key.empty()) {
      step._options.emplace_back(std::move(key), TakeWord(line));
    } else {
      step._words.push_back(TakeWord(line));
    }
  }
  if (step._name.empty()) return std::nullopt;
  return step;
}

const Word& Step::At(int index) const {
  if (index < 0 || index >= Count()) throw StepFailure("word " + std::to_string(index + 1) + " is missing");
  return _words[index];
}

double Step::Number(int index) const { return RequireNumber(At(index)); }

bool Step::IsNumber(int index) const { return index < Count() && !At(index).Quoted && ParseNumber(Text(index)); }

// If a key is repeated, the first one counts.
std::optional<Word> Step::Option(std::string_view key) const {
  for (const auto& [name, value] : _options) {
    if (name == key) return value;
  }
  return std::nullopt;
}

// The fallback is for an absent option; a malformed one throws.
double Step::NumberOption(std::string_view key, double fallback) const {
  const auto word = Option(key);
  return word ? RequireNumber(*word) : fallback;
}

}  // namespace Tools
