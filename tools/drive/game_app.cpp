#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "devserver/control/private_server.h"
#include "engine/async/time.h"
#include "engine/core/format.h"
#include "game/app/player.h"
#include "game/app/startup/global_initializer.h"
#include "pumice/config.h"
#include "tools/drive/app.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// A private dev server behind a small process that owns it, so that any launch of the game can stop and start it.
class KeptServer {
 public:
  KeptServer() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0 || (_keeper = fork()) < 0) {
      throw StepFailure("cannot start the dev server's keeper");
    }
    const bool isKeeper = _keeper == 0;
    _socket = ends[isKeeper];
    close(ends[!isKeeper]);
    if (isKeeper) Keep();
    _settingsPath = ReceiveReply();
  }
  KeptServer(const KeptServer&) = delete;
  ~KeptServer() {
    close(_socket);
    waitpid(_keeper, nullptr, 0);
  }

  const std::string& SettingsPath() const { return _settingsPath; }
  /// Every launch shares the line to the keeper, and one that is killed as it waits for an answer leaves that answer
  /// behind: each command bears its process and its count, which its answer repeats, and any other answer is passed by.
  std::string Command(const std::string& command) const {
    const std::string tag = Format("{0}.{1} ", getpid(), ++_sent);
    Send(tag + command);
    for (;;) {
      const std::string reply = Receive();
      if (reply.empty()) throw StepFailure("the dev server is gone");
      if (reply.compare(1, tag.size(), tag) != 0) continue;
      if (reply.starts_with(Done)) return reply.substr(1 + tag.size());
      throw StepFailure(reply.substr(1 + tag.size()));
    }
  }

 private:
  // A reply begins with one of these.
  static constexpr char Done = '+';
  static constexpr char Refused = '-';
  static constexpr size_t LongestMessage = 200'000;

  [[noreturn]] void Keep() const {
    std::signal(SIGINT, SIG_IGN);  // It ends, and cleans up, when the other end closes.
    std::optional<DevServer::PrivateServer> server;
    Reply([&] { return server.emplace().SettingsPath(); });
    for (std::string command; server && !(command = Receive()).empty();) {
      const std::string tag = command.substr(0, command.find(' ') + 1);
      Reply([&] { return server->Command(command.substr(tag.size())); }, tag);
    }
    server.reset();
    std::_Exit(EXIT_SUCCESS);
  }

  void Reply(const std::function<std::string()>& work, const std::string& tag = "") const {
    try {
      Send(Done + tag + work());
    } catch (const std::exception& failure) {
      Send(Refused + tag + std::string(failure.what()));
    }
  }

  void Send(const std::string& message) const {
    send(_socket, message.data(), std::min(message.size(), LongestMessage), MSG_NOSIGNAL);
  }

  /// Empty once the other end has closed.
  std::string Receive() const {
    std::string message(LongestMessage, '\0');
    message.resize(std::max<ssize_t>(TEMP_FAILURE_RETRY(recv(_socket, message.data(), message.size(), 0)), 0));
    return message;
  }

  std::string ReceiveReply() const {
    const std::string reply = Receive();
    if (!reply.starts_with(Done)) throw StepFailure(reply.empty() ? "the dev server is gone" : reply.substr(1));
    return reply.substr(1);
  }

  pid_t _keeper = 0;
  int _socket = -1;
  /// The commands that this process has sent.
  mutable unsigned long _sent = 0;
  std::string _settingsPath;
};

/// The real game on an empty device, with a dev server of its own.
class GameApp : public App {
 public:
  void Prepare(const std::filesystem::path&) override {
    Pumice::Config::SetSourcePath(Server.emplace().SettingsPath());
  }
  void Launch() override {
    // The phone is in Japan on the server's day, and its clock follows the frames.
    setenv("TZ", "JST-9", 1);
    tzset();
    DateTime::SetUtcClock([] { return DevServer::PrivateServer::StartUtc().AddSeconds(Time::UnscaledNow()); });
    Game::GlobalInitializer::StartGame();
  }

  std::optional<KeptServer> Server;
};

const AppRegistration game("game", [] { return std::make_unique<GameApp>(); });

/// The server's controls act for the account that signed in last; when a script plays several players, a player's
/// commands act for the account that its own game has signed in to.
std::string ForThisPlayer(const Driver& driver, const std::string& command) {
  const bool ownsServer = command == "stop" || command == "start" || command == "restart" || command == "rekey";
  if (driver.Player().empty() || ownsServer || !Game::Player::IsSignedIn()) return command;
  return Format("as {0} {1}", Game::Player::Data()->Profile->Id, command);
}

GameApp& GameOf(const Driver& driver) {
  auto* app = dynamic_cast<GameApp*>(&driver.GetApp());
  if (!app) throw StepFailure("only the game has a server");
  return *app;
}

void CommandServer(Driver& driver, const Step& step) {
  const GameApp* app = &GameOf(driver);
  const std::string command =
      ForThisPlayer(driver, Join(" ", Range(0, step.Count()).Select([&](int index) { return step.Text(index); })));
  const auto exactly = step.Option("is");
  // Each `or=` names another reply that will do.
  std::vector<std::string> otherwise;
  for (const auto& [name, value] : step.Options())
    if (name == "or") otherwise.push_back(value.Text);
  const auto part = step.Option("has");
  if (!exactly && !part) {
    // Labelled, since it falls among what the script's own steps print, such as the rows of the bench's table.
    const std::string reply = app->Server->Command(command);
    for (const std::string& line : Split(reply, '\n', true)) std::cout << "server: " << line << "\n";
    std::cout.flush();
    return;
  }
  // The server's replies change by its own clock as well as by what the game does.
  driver.WaitOutOnWall(
      [&]() -> std::string {
        const std::string reply = app->Server->Command(command);
        const bool isExact = !exactly || reply == exactly->Text || std::ranges::find(otherwise, reply) != otherwise.end();
        const bool fits = isExact && (!part || Contains(reply, part->Text));
        return fits ? "" : "the server answers: " + Utf16Substring(reply, 0, 500);
      },
      step.NumberOption("timeout", Driver::DefaultTimeout));
}

const StepDefinition server("server COMMAND... [is=TEXT [or=TEXT]...] [has=TEXT] [timeout=SECONDS]",
                            "stop, start, restart, rekey or a control command (try help); can wait for a reply, "
                            "or for any of several, ten seconds unless given",
                            &CommandServer);

}  // namespace

std::string AskServer(Driver& driver, const std::string& command) {
  return GameOf(driver).Server->Command(ForThisPlayer(driver, command));
}
}  // namespace Tools
