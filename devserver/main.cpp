#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "devserver/control/private_server.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace DevServer {
namespace {

/// Two servers over one folder would each take the other's ports and accounts for their own. The lock lasts as long as
/// the process, and goes with it however it ends.
void HoldDataFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  const int lock = open((folder + "/server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock < 0) throw IoError("Cannot lock the dev server's data in " + folder + ".");
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    close(lock);
    throw InvalidOperationError("A dev server is already running with the data in " + folder +
                                ": give it commands with ./dev server WORDS, or stop it first.");
  }
}

void Serve(const ServerOptions& options) {
  // Blocked before any thread starts, so that the wait below is the only one to hear them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);
  umask(S_IRWXG | S_IRWXO);  // The data folder holds keys.
  HoldDataFolder(options.DataFolder);

  const Server server(options);
  std::cout << "calls     " << server.RpcAddress() << "\nfiles     " << server.FilesUrl() << "\nsettings  "
            << SettingsPathIn(options.DataFolder) << '\n'
            << ReadyLine << std::flush;
  int received = 0;
  sigwait(&stopSignals, &received);
}

/// Gives the server that runs over `folder` a control command; without one, says how to start it.
std::string CommandRunningServer(const std::string& folder, const std::string& command) {
  const std::string settings = SettingsPathIn(folder);
  const InvalidOperationError none(
      "No dev server is running with the data in " + folder +
      ": start one with ./dev server in a terminal of its own, or ./play, which starts one "
      "too. \"./dev server help\" lists the commands without one.");
  // The settings stay behind when a server stops.
  if (!std::filesystem::exists(settings)) throw none;
  try {
    return SendControlCommand(settings, command);
  } catch (const IoError&) {
    throw none;
  }
}

void ShiftClock(std::int64_t seconds) {
  static std::int64_t shift;
  shift = seconds;
  DateTime::SetUtcClock([] {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(shift).AddTicks(sinceEpoch.count() / 100);
  });
}

int Run(int argumentCount, char** arguments) {
  const std::filesystem::path build = std::filesystem::path(VELK_SOURCE_DIR) / "build";
  ServerOptions options{build / "server", build / "content"};
  std::string phase = ToString(options.NewAccountPhase);
  std::vector<std::string> command;

  // Named as a developer runs it, where its usage named the program's path in the build.
  CLI::App app("The local stand-in for the game's servers.", "./dev server");
  app.add_option("--data", options.DataFolder, "Folder of the keys, the client's settings and the accounts");
  app.add_option("--content", options.ContentFolder, "Folder that the content generator wrote");
  app.add_option("--tutorial-phase", phase, "Where new accounts start");
  app.add_option_function<std::uint64_t>("--seed", &Random::Seed, "Of all chance, for a run that can be repeated");
  app.add_option_function<std::int64_t>("--clock-shift", &ShiftClock, "Seconds to add to the machine's time");
  app.add_option("command", command, "Starts nothing, but gives the running server a control command; try help");
  app.positionals_at_end();
  CLI11_PARSE(app, argumentCount, arguments);

  options.NewAccountPhase = EnumArgument<TutorialPhase>(phase);
  if (command.empty()) {
    Serve(options);
  } else if (command.front() == "help") {
    // The commands are this program's own, so their list needs no server. Words after help, such as a command's name,
    // get the list too, where the running server said that there was no command help.
    std::cout << Handlers::All().CommandList() << '\n';
  } else {
    std::cout << CommandRunningServer(options.DataFolder, Join(" ", command)) << '\n';
  }
  return 0;
}

}  // namespace
}  // namespace DevServer

int main(int argumentCount, char** arguments) {
  try {
    return DevServer::Run(argumentCount, arguments);
  } catch (const std::exception& error) {
    Engine::Log::Error(error.what());
    return 1;
  }
}
