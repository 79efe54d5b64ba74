#pragma once

#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error, None };

/// Writes lines to the standard error stream. Any thread may log.
class Log {
 public:
  using ErrorHook = std::function<void(std::string_view message)>;

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  /// Lines below this level are dropped. It starts at `Info`.
  static LogLevel Level();
  static void SetLevel(LogLevel level);

  /// Installs the function that hears every error, whatever the level, and returns the one it replaces.
  static ErrorHook SetErrorHook(ErrorHook hook);
  /// How many errors have been logged since the program started.
  static int ErrorCount();
};

}  // namespace Engine
