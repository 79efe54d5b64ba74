/*
 * Keeps a table of factories by name, which registrations fill and `Create` searches.
 */
#include "tools/drive/subject.h"

#include <map>

#include "tools/drive/script.h"

namespace Tools {
namespace {

// Built at the first call, so registrations run by static objects work in whichever order files
// are initialized.
std::map<std::string, Subject::Factory>& Factories() {
  static std::map<std::string, Subject::Factory> factories;
  return factories;
}

}  // namespace

SubjectRegistration::SubjectRegistration(std::string name, Subject::Factory create) {
  Factories().emplace(std::move(name), std::move(create));
}

std::unique_ptr<Subject> Subject::Create(const std::string& name) {
  if (const auto found = Factories().find(name); found != Factories().end()) return found->second();
  std::string known;
  // The map is sorted, so the names are listed in order.
  for (const auto& entry : Factories()) known += " " + entry.first;
  throw StepFailure("nothing called '" + name + "' can be booted; there are:" + known);
}

std::string Subject::DefaultName() { return Factories().contains("game") ? "game" : "sampler"; }

}  // namespace Tools
