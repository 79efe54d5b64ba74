#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/array.h"

namespace Engine {

/// Where a pattern matched. `Groups[0]` is the whole match; a group that took no part is empty.
struct PatternMatch {
  const std::string& Value() const { return Groups[0]; }

  /// In bytes.
  std::size_t Offset = 0;
  Array<std::string> Groups;
};

/// A regular expression over the code points of UTF-8 text, in which `\d`, `\w` and `\p{...}` know all of Unicode.
/// Compiling takes time, so keep one in a static. Threads may share it.
class Pattern {
 public:
  /// Throws `FormatError` on a malformed expression.
  explicit Pattern(std::string_view expression);

  bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
  /// The first match at or after byte `start`.
  std::optional<PatternMatch> Match(std::string_view text, std::size_t start = 0) const;
  Array<PatternMatch> Matches(std::string_view text) const;
  /// Replaces every match with a literal text.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text, const std::function<std::string(const PatternMatch&)>& replace) const;

 private:
  std::shared_ptr<void> _code;
};

}  // namespace Engine
