/*
 * Reads the text form of curve keys: SplitKeys cuts it at semicolons, and ReadKey takes a time, a
 * value and an optional closing ease from each piece. Values remain views into the caller's text,
 * which must outlive the keys.
 */
#include "engine/animation/key_text.h"

#include <charconv>
#include <cmath>

#include "engine/core/errors.h"

namespace Engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

KeyText ReadKey(std::string_view text) {
  const size_t endOfTime = text.find_first_of(Blanks);
  if (endOfTime == std::string_view::npos) {
    throw FormatError("the key '" + std::string(text) + "' needs a time and a value");
  }
  KeyText key{ParseKeyNumber(text.substr(0, endOfTime)), Trimmed(text.substr(endOfTime))};

  // Only the name of an ease starts with a capital.
  const size_t lastBlank = key.Value.find_last_of(Blanks);
  // A value of one word is never taken for an ease: "0.5 True" keeps True as its value, while "0.5
  // 1 OutQuad" gives up its last word.
  const std::string_view word = lastBlank == std::string_view::npos ? "" : key.Value.substr(lastBlank + 1);
  if (word.empty() || word[0] < 'A' || word[0] > 'Z') return key;

  const auto ease = ParseEnum<Ease>(word);
  key.IsStep = word == "Step";
  if (!ease && !key.IsStep) throw FormatError("'" + std::string(word) + "' is not an ease");
  key.Easing = ease.value_or(Ease::Linear);
  key.Value = Trimmed(key.Value.substr(0, lastBlank));
  return key;
}

}  // namespace

std::vector<KeyText> SplitKeys(std::string_view text) {
  std::vector<KeyText> keys;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(';', start), text.size());
    if (const auto key = Trimmed(text.substr(start, end - start)); !key.empty()) keys.push_back(ReadKey(key));
    start = end + 1;
  }
  return keys;
}

float ParseKeyNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check refuses trailing characters, as in "1.5x"; from_chars accepts "inf" and "nan",
  // so finiteness needs its own test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw FormatError("'" + std::string(text) + "' is not a number");
  }
  return number;
}

}  // namespace Engine
