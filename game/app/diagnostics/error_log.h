#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// One error, with where the player was when it happened.
struct ErrorLog {
  static ErrorLog Create(std::string_view message, std::string_view trace);

  std::string ToString() const;

  /// The player's, or -1 before login.
  int64_t Id = -1;
  std::string SceneName;
  std::string Date;
  std::string Log;
  std::string Trace;
  RECORD(ErrorLog, Id, SceneName, Date, Log, Trace);
};

/// The latest errors, which a player can send along with a mail to support.
class ErrorLogSaveData : public SaveData<ErrorLogSaveData> {
 public:
  static constexpr int SaveLogNumLimit = 10;

  /// Oldest first.
  const Array<ErrorLog>& Logs() const { return _errorLogs; }
  void SaveErrorLog(ErrorLog log);

  RECORD(ErrorLogSaveData, _errorLogs);

 private:
  Array<ErrorLog> _errorLogs;
};

/// Saves every error of the engine's log, which includes the failures of tasks that nobody awaits.
class ErrorLogGenerator {
 public:
  /// Only the first call counts.
  static void StartErrorLogging();
  /// Hears one error, on any thread.
  static void LogCallback(std::string_view message);
};

}  // namespace Game
