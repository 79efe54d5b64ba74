/*
 * Wraps PCRE2: the constructor compiles an expression once, and Match runs it from a given byte.
 * Matches calls Match repeatedly, and both forms of Replace build on Matches. The compiled code is
 * only read after construction, and each Match creates its own match data, so calls share no
 * mutable state.
 */
#include "engine/core/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

// An empty view may hold a null pointer, so it is swapped for a valid empty string.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

[[noreturn]] void ThrowFailure(int code) {
  PCRE2_UCHAR message[256] = {};
  pcre2_get_error_message(code, message, sizeof message);
  throw FormatError(std::string("Pattern: ") + reinterpret_cast<const char*>(message));
}

}  // namespace

Pattern::Pattern(std::string_view expression) {
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(Units(expression), expression.size(),
                                   PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &errorOffset, nullptr);
  if (!code) ThrowFailure(error);
  // The deleter travels with the pointer, so copies of a Pattern share the code and the last one
  // frees it.
  _code.reset(code, pcre2_code_free);
}

std::optional<PatternMatch> Pattern::Match(std::string_view text, std::size_t start) const {
  const auto* code = static_cast<const pcre2_code*>(_code.get());
  const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
      pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
  // The whole text is passed along with `start`, not a cut-off tail, so lookbehinds and `^` still
  // see what comes before.
  const int result = pcre2_match(code, Units(text), text.size(), start, 0, data.get(), nullptr);
  if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (result < 0) ThrowFailure(result);

  const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
  const auto groupText = [&](int group) {
    // Bounds come in pairs: group 1 begins at bounds[2] and ends at bounds[3]. A group that took
    // no part has no offsets to cut with.
    const PCRE2_SIZE begin = bounds[2 * group];
    return std::string(begin == PCRE2_UNSET ? "" : text.substr(begin, bounds[2 * group + 1] - begin));
  };
  return PatternMatch{bounds[0],
                      Array<std::string>::Generate(static_cast<int>(pcre2_get_ovector_count(data.get())), groupText)};
}

Array<PatternMatch> Pattern::Matches(std::string_view text) const {
  auto matches = Array<PatternMatch>::Empty();
  std::size_t start = 0;
  while (const std::optional<PatternMatch> match = Match(text, start)) {
    matches.Add(*match);
    start = match->Offset + match->Value().size();
    // An empty match leaves `start` where it was found, so the search must step one code point or
    // it would find the same match for ever. `x*` on "ab" matches at 0, 1 and 2, then stops at the
    // end.
    if (!match->Value().empty()) continue;
    if (start == text.size()) break;
    NextCodePoint(text, start);
  }
  return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [replacement](const PatternMatch&) { return std::string(replacement); });
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const PatternMatch&)>& replace) const {
  std::string result;
  std::size_t copied = 0;
  // Copies the gap before each match, then its replacement; `copied` marks the end of the text
  // already dealt with.
  for (const PatternMatch& match : Matches(text)) {
    result.append(text.substr(copied, match.Offset - copied)).append(replace(match));
    copied = match.Offset + match.Value().size();
  }
  return result.append(text.substr(copied));
}

}  // namespace Engine
