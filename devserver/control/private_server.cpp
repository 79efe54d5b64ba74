#include "devserver/control/private_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "engine/core/files.h"
#include "engine/core/processes.h"
#include "engine/core/random.h"
#include "engine/device/folders.h"
#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"

namespace DevServer {
namespace {

using namespace Engine;

/// The server's clock reads the time in Japan.
constexpr TimeSpan JapanOffset(9, 0, 0);
/// How long its rooms wait for a live's finishes.
constexpr int RoomLiveLimitSeconds = 3600;

struct ControlSettings {
  std::string ControlUrl;
  RECORD(ControlSettings, ControlUrl);
};
DEFINE_RECORD(ControlSettings);

/// Reads until the server says that it is ready, or ends.
bool WaitUntilReady(int output) {
  std::string text;
  char letter = 0;
  while (!text.ends_with(ReadyLine)) {
    const ssize_t count = read(output, &letter, 1);
    if (count == 0 || (count < 0 && errno != EINTR)) return false;
    if (count > 0) text += letter;
  }
  return true;
}

}  // namespace

std::string SendControlCommand(const std::string& settingsPath, const std::string& command) {
  const std::string url =
      JsonSerializer::Deserialize<ControlSettings>(AsText(Bytes::From(ReadFile(settingsPath)))).ControlUrl;
  const std::size_t pathStart = url.find("/control/");
  httplib::Client client(url.substr(0, pathStart));
  client.set_read_timeout(std::chrono::minutes(1));
  const httplib::Result reply = client.Post(url.substr(pathStart), command, "text/plain");
  if (!reply) throw IoError("The dev server does not answer.");
  if (reply->status != 200) throw ArgumentError(reply->body);
  return reply->body;
}

PrivateServer::PrivateServer(std::string contentFolder)
    : _contentFolder(contentFolder.empty() ? TestContentFolder() : std::move(contentFolder)),
      _dataFolder((std::filesystem::temp_directory_path() / ("velk-server-" + NewGuid())).string()),
      _clockShift(std::to_string(StartUtc().ToUnixSeconds() - DateTime::UtcNow().ToUnixSeconds())) {
  // No destructor runs for a server that failed to start, or to take its first commands, as one that an interrupt
  // ended as it started: it stops and deletes its data here, where its folder was left behind.
  try {
    Start();
  } catch (...) {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
    throw;
  }
}

std::string PrivateServer::TestContentFolder() { return VELK_BUILD_DIR "/content"; }

DateTime PrivateServer::StartUtc() {
  static const DateTime start = DateTime::Parse(VELK_TEST_DAY "T03:00");
  return start;
}

PrivateServer::~PrivateServer() {
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(_dataFolder, ignored);
}

std::string PrivateServer::Command(const std::string& command) {
  if (command != "stop" && command != "start" && command != "restart" && command != "rekey")
    return SendControlCommand(SettingsPath(), command);
  if (command != "start") Stop();
  if (command == "rekey") NewClientKeys();
  if (command != "stop") Start();
  return "";
}

// The server writes the client's settings from its identity as it starts.
void PrivateServer::NewClientKeys() const {
  const std::string path = _dataFolder + "/identity.json";
  std::string text(AsText(Bytes::From(ReadFile(path))));
  for (const char* name : {"AssetCryptoKey", "SaveDataCryptoKey"}) {
    const std::regex member("\"" + std::string(name) + "\"\\s*:\\s*\"[^\"]*\"");
    if (!std::regex_search(text, member)) throw IoError(path + " has no " + name);
    text =
        std::regex_replace(text, member, "\"" + std::string(name) + "\": \"" + ToBase64(SecureRandomBytes(32)) + "\"");
  }
  WriteFileAtomically(path, ToBytes(text));
}

void PrivateServer::Start() {
  if (_process != 0) return;
  const std::string program = Folders::Data() + "/velk_server";
  std::vector<const char*> arguments = {program.c_str(), "--data", _dataFolder.c_str()};
  arguments.insert(arguments.end(), {"--seed", "1", "--clock-shift", _clockShift.c_str()});
  // Tests and scripts begin after the tutorial, unless they choose a phase with `new-account-phase`.
  arguments.insert(arguments.end(), {"--tutorial-phase", "FinishBeginning"});
  arguments.insert(arguments.end(), {"--content", _contentFolder.c_str()});
  arguments.push_back(nullptr);

  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw IoError("Cannot make a pipe for the dev server.");
  const pid_t starter = getpid();
  const pid_t process = vfork();
  if (process == 0) {
    EndWithParent(starter, SIGKILL);  // A crashed test leaves no server behind.
    dup2(output[1], STDOUT_FILENO);
    execv(arguments[0], const_cast<char* const*>(arguments.data()));
    _exit(127);
  }
  _process = std::max(process, 0);
  close(output[1]);
  const bool isReady = WaitUntilReady(output[0]);
  close(output[0]);
  if (!isReady) {
    Stop();
    throw IoError(program + " did not start.");
  }
  // The clock reads noon as the first start ends, however long that start took on a busy machine, as the client's
  // clock does at its launch; after a restart it goes on from where it was.
  if (std::exchange(_isFirstStart, false))
    SendControlCommand(SettingsPath(), "clock " + (StartUtc() + JapanOffset).ToString("s"));
  // A room's live ends for whoever has not finished within its limit, which the room counts on the wall's clock. The
  // games of a script count theirs by frames: a frame drawn on a busy machine takes several times its share of a
  // second, and while one player's game plays its live the others' stand still, so a song of a minute and a half can
  // take several minutes of the wall's time. Their rooms wait an hour; a script that tries the limit sets its own.
  SendControlCommand(SettingsPath(), "rooms timing LiveLimit " + std::to_string(RoomLiveLimitSeconds));
}

// Every call is a transaction, so there is nothing to wind down.
void PrivateServer::Stop() {
  if (_process == 0) return;
  kill(_process, SIGKILL);
  waitpid(std::exchange(_process, 0), nullptr, 0);
}

}  // namespace DevServer
