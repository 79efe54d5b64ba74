/*
 * Holds the table of steps and checks a script's step against its usage text. Constructing a
 * definition files it under the first word of its usage; `Of` looks it up and checks the step's
 * words and options before handing the definition out.
 */
#include "tools/drive/steps.h"

#include <map>

#include "engine/core/strings.h"

namespace Tools {
namespace {

using namespace Engine;

// Made at the first call, because definitions are static objects in other files and may be
// constructed before this one's own globals.
std::map<std::string, const StepDefinition*>& Definitions() {
  static std::map<std::string, const StepDefinition*> definitions;
  return definitions;
}

/// Options that every step with a TARGET takes.
bool IsTargetOption(const std::string& key) { return key == "in" || key == "nth" || key == "timeout"; }

}  // namespace

StepDefinition::StepDefinition(std::string usage, std::string summary, Action action)
    : _usage(std::move(usage)), _summary(std::move(summary)), _action(action) {
  // `drag TARGET` is filed as `drag`; with no space, as in `enter`, `substr` takes it all. A name
  // already taken keeps its first definition.
  Definitions().emplace(_usage.substr(0, _usage.find(' ')), this);
}

const StepDefinition& StepDefinition::Of(const Step& step) {
  const auto found = Definitions().find(step.Name());
  if (found == Definitions().end()) throw StepFailure("there is no step '" + step.Name() + "'\n" + Reference());
  found->second->Check(step);
  return *found->second;
}

std::string StepDefinition::Reference() {
  constexpr int UsageWidth = 44;
  std::string text;
  for (const auto& [name, definition] : Definitions()) {
    text += "  " + PadRight(definition->_usage, UsageWidth) + " " + definition->_summary + "\n";
  }
  return text;
}

void StepDefinition::Check(const Step& step) const {
  // For `drag TARGET [TO] [by=X,Y] [seconds=N]` this leaves `TARGET` and `[TO]`: one word
  // required, two at most. `...` in a usage lifts the upper limit.
  const auto words = Split(_usage, ' ').Skip(1).Where([](const std::string& word) { return !Contains(word, "="); });
  const int required = words.Count([](const std::string& word) { return !word.starts_with('['); });
  if (step.Count() < required || (step.Count() > words.Count() && !Contains(_usage, "..."))) {
    throw StepFailure("usage: " + _usage);
  }
  for (const auto& [key, value] : step.Options()) {
    if (Contains(_usage, "[" + key + "=") || (Contains(_usage, "TARGET") && IsTargetOption(key))) continue;
    throw StepFailure("there is no option '" + key + "'; usage: " + _usage);
  }
}

}  // namespace Tools
