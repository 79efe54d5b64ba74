#pragma once

#include <sys/types.h>

#include <string>

#include "engine/core/date_time.h"

namespace DevServer {

/// The file in a server's data folder that a client takes as $VELK_SETTINGS.
inline std::string SettingsPathIn(const std::string& dataFolder) { return dataFolder + "/settings.json"; }

/// What the server prints once it is listening.
inline constexpr char ReadyLine[] = "ready\n";

/// Gives a command to the running server that wrote these settings. Returns its reply; throws when it refuses.
std::string SendControlCommand(const std::string& settingsPath, const std::string& command);

/// A dev server in a process of its own, with its own ports and data, for one test or one run of the driver. Its clock
/// and its chance start alike every time, new accounts start after the beginner tutorial, in the pause before the
/// club's, and its rooms wait an hour for the finishes of a live, whose games count their time by frames.
///
///   PrivateServer server;
///   Pumice::Config::SetSourcePath(server.SettingsPath());
///   server.Command("grant Stock 1 3000");
class PrivateServer {
 public:
  /// Starts it and waits until it listens. By default it serves the sample content that the build generates for the
  /// tests' day, which lies apart from what ./play and ./dev server make for the real one.
  explicit PrivateServer(std::string contentFolder = {});
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;
  /// Stops it and deletes its data.
  ~PrivateServer();

  /// Where the build puts the sample content of the tests' day.
  static std::string TestContentFolder();
  /// Noon in Japan on the day for which the build generates the content.
  static Engine::DateTime StartUtc();

  std::string SettingsPath() const { return SettingsPathIn(_dataFolder); }
  /// A command of the control port, or "stop", "start" or "restart", across which accounts and ports are kept, or
  /// "rekey", a restart under new keys for the client's downloads and saved data, as another server would give.
  std::string Command(const std::string& command);

 private:
  void Start();
  void Stop();
  void NewClientKeys() const;

  std::string _contentFolder;
  std::string _dataFolder;
  /// Seconds ahead of the real time.
  std::string _clockShift;
  bool _isFirstStart = true;
  pid_t _process = 0;
};

}  // namespace DevServer
