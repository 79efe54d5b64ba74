#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

/// A step could not be read or did not come true. The runner adds the file, the line and what was on screen.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One word of a step. Quotes mark visible text; a bare word is a name, a number or a keyword.
struct Word {
  std::string Text;
  bool Quoted = false;
};

/// One line of a script: the step's name, then words and `key=value` options in any order.
class Step {
 public:
  /// Empty for a blank line or a comment.
  static std::optional<Step> Parse(std::string_view line);

  const std::string& Name() const { return _name; }
  int Count() const { return static_cast<int>(_words.size()); }
  /// The accessors throw a `StepFailure` for a word that is missing or malformed.
  const Word& At(int index) const;
  const std::string& Text(int index) const { return At(index).Text; }
  double Number(int index) const;
  double Number(int index, double fallback) const { return index < Count() ? Number(index) : fallback; }
  bool IsNumber(int index) const;

  std::optional<Word> Option(std::string_view key) const;
  double NumberOption(std::string_view key, double fallback) const;
  const std::vector<std::pair<std::string, Word>>& Options() const { return _options; }

 private:
  std::string _name;
  std::vector<Word> _words;
  std::vector<std::pair<std::string, Word>> _options;
};

/// The whole of `text` as a number, or nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Tools
