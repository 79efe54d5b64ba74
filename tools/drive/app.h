#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/array.h"

namespace Tools {

/// What a script plays: the game with its server, or a bare stage for templates. A script picks one with its `boot`
/// step. The driver owns the window, the clock and the fingers; an app supplies what runs on them.
class App {
 public:
  /// Ends whatever `Start` left running outside this process.
  virtual ~App() = default;

  /// Launches the app. After `Stop` it launches it again, on the data that the last run saved.
  virtual void Start() = 0;
  /// Quits the app. The driver destroys the scene objects afterwards.
  virtual void Stop() {}
  /// True while the app waits for something that runs on the wall clock, such as a server's answer. Frames go on, but
  /// no step times out meanwhile.
  virtual bool IsWaiting() const { return false; }
  /// The component classes of which the gallery wants a picture each.
  virtual Engine::Array<std::string> ScreenClasses() const { return {}; }

  using Factory = std::function<std::unique_ptr<App>()>;
  /// Throws a `StepFailure` for an unknown name.
  static std::unique_ptr<App> Create(const std::string& name);
  /// "game" when the program holds it, else "sampler".
  static std::string DefaultName();
};

/// Makes an app known, from a static object in the app's own file.
struct AppRegistration {
  AppRegistration(std::string name, App::Factory create);
};

}  // namespace Tools
