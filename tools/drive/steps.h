#pragma once

#include <string>

#include "tools/drive/script.h"

namespace Tools {

class Driver;

/// Makes a step known to scripts, from a static object in any file of the tool:
///
///   const StepDefinition back("back", "presses the back key", [](Driver& driver, const Step&) { ... });
///
/// `usage` is the step's name followed by its words, with the optional ones in brackets and options as `[key=VALUE]`.
/// A step with an option that its usage does not name, or with too many words, is refused before the script starts.
class StepDefinition {
 public:
  using Action = void (*)(Driver& driver, const Step& step);

  StepDefinition(std::string usage, std::string summary, Action action);

  /// Throws a `StepFailure` when the step is unknown or does not fit its usage.
  static const StepDefinition& Of(const Step& step);
  /// Every step with its summary, one to a line.
  static std::string Reference();

  void Run(Driver& driver, const Step& step) const { _action(driver, step); }

 private:
  void Check(const Step& step) const;

  std::string _usage;
  std::string _summary;
  Action _action;
};

}  // namespace Tools
