/*
 * Keeps the table from app names to factories that AppRegistration fills and App::Create looks up.
 */
#include "tools/drive/app.h"

#include <map>

#include "tools/drive/script.h"

namespace Tools {
namespace {

// Registrations run before main in an order that is not fixed between source files; a static
// inside a function is built on first use, whichever comes first.
std::map<std::string, App::Factory>& Factories() {
  static std::map<std::string, App::Factory> factories;
  return factories;
}

}  // namespace

AppRegistration::AppRegistration(std::string name, App::Factory create) {
  // With emplace, the first registration of a name stays and a later one is ignored.
  Factories().emplace(std::move(name), std::move(create));
}

std::unique_ptr<App> App::Create(const std::string& name) {
  if (const auto found = Factories().find(name); found != Factories().end()) return found->second();
  std::string known;
  for (const auto& entry : Factories()) known += " " + entry.first;
  throw StepFailure("nothing called '" + name + "' can be booted; there are:" + known);
}

std::string App::DefaultName() { return Factories().contains("game") ? "game" : "stage"; }

}  // namespace Tools
