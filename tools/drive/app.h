#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Tools {

/// What a script plays: the game with its server, or an empty stage for templates. A script picks one with `boot`.
///
/// `Prepare` and the destructor run in the supervising process, which outlives crashes. Every launch, the first and
/// each after a `restart`, is a fresh fork of that process, so nothing survives a restart but what was saved.
class App {
 public:
  virtual ~App() = default;

  /// Sets up what lasts for the whole script, such as a server. `folder` is empty and is deleted afterwards; its
  /// "device" is the phone's storage. Must start no thread.
  virtual void Prepare(const std::filesystem::path& folder) {}
  /// Does what the app's `main` would before its first frame.
  virtual void Launch() = 0;

  using Factory = std::function<std::unique_ptr<App>()>;
  /// Throws a `StepFailure` for an unknown name.
  static std::unique_ptr<App> Create(const std::string& name);
  /// "game" when the program holds it, else "stage".
  static std::string DefaultName();
};

class Driver;
/// A control command for the game's server, and the server's reply. Only the game has a server.
std::string AskServer(Driver& driver, const std::string& command);

/// Makes an app known, from a static object in the app's own file.
struct AppRegistration {
  AppRegistration(std::string name, App::Factory create);
};

}  // namespace Tools
