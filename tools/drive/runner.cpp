#include "tools/drive/runner.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <span>
#include <sstream>

#include "engine/app/application.h"
#include "engine/async/frame_loop.h"
#include "engine/async/time.h"
#include "engine/core/failures.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/processes.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"
#include "engine/device/preferences.h"
#include "engine/render/graphics_device.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "pumice/config.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery.h"
#include "tools/drive/running_live.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using Lines = std::span<const ScriptLine>;

constexpr int DeepestInclusion = 16;
/// Seconds for what came in with a button, and the sparkle of the last touch, to end before a picture.
constexpr double GalleryPause = 0.8;
/// After that, the texts must stand still this long, so that no picture catches a number counting up. A screen
/// whose texts never rest, such as a live's, gets its picture when the longest wait is over.
constexpr double StillTexts = 0.2;
constexpr double LongestTextWait = 2;

// The runner itself carries these out.
const StepDefinition boot("boot APP", "as the first step: game (the default), or stage for templates alone",
                          [](Driver&, const Step&) { throw StepFailure("boot must be the first step"); });
const StepDefinition restart("restart", "quits and launches again on the same data", nullptr);
const StepDefinition include("include FILE", "the steps of another file, from this one's folder or tests/journeys",
                             nullptr);
const StepDefinition repeat("repeat COUNT FILE", "includes a file that many times", nullptr);
const StepDefinition each("each NAME VALUE... FILE",
                          "a table: includes a file once for each value, with {NAME} in it replaced by the value",
                          nullptr);
const StepDefinition switchPlayer(
    "player NAME",
    "the steps that follow play the game of that player, which launches on its first step with a device of its own and "
    "waits while the others play; the first player is A",
    nullptr);
const StepDefinition damageFile(
    "damage-file PATH flip|truncated|empty|garbage|missing|directory",
    "quits, spoils a file of the device folder as a failing disk or a careless user would, and launches again",
    nullptr);

const StepDefinition damageSetting(
    "damage-setting NAME VALUE",
    "quits, gives a key of the settings that the game starts from another value, as a botched deployment would, and "
    "launches again",
    nullptr);

const StepDefinition damageEntry("damage-entry RECORD [empty]",
                                 "quits, spoils one record that the game keeps in its preference store (Option, "
                                 "LoginSaveData...), as a half-written "
                                 "store would, or with empty leaves it there empty, and launches again",
                                 nullptr);

/// What the preference store writes before it takes the place of the store: a folder there fails every write. A
/// partial file already there, from a write under way or one that a kill cut short, gives way to it: the write under
/// way fails as it takes the store's place, as on a disk that fills meanwhile.
void FailWrites(Driver&, const Step& step) {
  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  std::error_code failure;
  if (step.Text(0) == "on") {
    // The store's thread may open a partial file again between the two; a few tries outrun it.
    for (int tries = 0; tries < 5 && !std::filesystem::is_directory(inTheWay); ++tries) {
      failure.clear();
      if (!std::filesystem::is_directory(inTheWay, failure)) std::filesystem::remove(inTheWay, failure);
      std::filesystem::create_directories(inTheWay, failure);
    }
  } else if (step.Text(0) == "off") {
    std::filesystem::remove_all(inTheWay, failure);
  } else {
    throw StepFailure("disk-fails is on or off");
  }
  if (failure) throw StepFailure(inTheWay + ": " + failure.message());
}

const StepDefinition diskFails("disk-fails on|off",
                               "from on, every write of the preference store fails, as on a full disk, while the game "
                               "plays on; off mends it",
                               &FailWrites);

/// Ends the process wherever it is, as the system does to an app.
constexpr int KillSignal = SIGALRM;
/// Launches so far, this one included.
int launchCount = 0;

void KillWithin(Driver&, const Step& step) {
  const auto delay = 1 + static_cast<long>(RandomSource(launchCount).NextDouble() * step.Number(0) * 1e6);
  const itimerval timer{.it_value = {delay / 1'000'000, delay % 1'000'000}};
  setitimer(ITIMER_REAL, &timer, nullptr);
}

void CancelKill() {
  const itimerval never{};
  setitimer(ITIMER_REAL, &never, nullptr);
}

const StepDefinition killWithin("kill-within SECONDS",
                                "kills the app at a random moment of real time; goes on after the next restart",
                                &KillWithin);

/// Set by `kill-after`: the launch lasts until its kill, however soon its steps are played.
bool killEndsLaunch = false;
/// How long a launch whose steps are over waits for the kill that `kill-after` planned.
constexpr auto LongestWaitForKill = std::chrono::seconds(10);

void KillAfter(Driver&, const Step& step) {
  const auto delay = 1 + static_cast<long>(std::max(0.0, step.Number(0)) * 1e6);
  const itimerval timer{.it_value = {delay / 1'000'000, delay % 1'000'000}};
  setitimer(ITIMER_REAL, &timer, nullptr);
  killEndsLaunch = true;
}

const StepDefinition killAfter("kill-after SECONDS",
                               "kills the app that long after, in real time, while the steps that follow play on; "
                               "once they are over the app runs on until the kill; goes on after the next restart",
                               &KillAfter);
/// What `kill-at` watches for, at the end of every frame until the kill.
Subscription killAtFrames;

void KillAt(Driver&, const Step& step) {
  killAtFrames = FrameLoop::Every(Phase::EndOfFrame).Subscribe([name = step.Text(0)] {
    for (const auto& component : Scene::FindComponents<Component>()) {
      if (component->GetType().Name() != name) continue;
      std::cout.flush();
      std::raise(KillSignal);
    }
  });
  killEndsLaunch = true;
}

const StepDefinition killAt("kill-at CLASS",
                            "kills the app at the end of the first frame that holds one of that scene, module or "
                            "popup, such as a screen that an answer has just led to, while the steps that follow play "
                            "on; goes on after the next restart",
                            &KillAt);
void KillAtLift(Driver& driver, const Step&) {
  driver.AfterNextLift([] {
    std::cout.flush();
    std::raise(KillSignal);
  });
  killEndsLaunch = true;
}

const StepDefinition killAtLift("kill-at-lift",
                                "kills the app at the end of the frame in which the next tap's finger lifts, with what "
                                "the press handed to the disk or the network still on its way, as the system may end "
                                "an app right after a press; goes on after the next restart",
                                &KillAtLift);
// The runner carries it out, since it knows the steps that follow.
const StepDefinition killBeforeAStep(
    "kill-before-a-step [seed=N]",
    "kills the app just before one of its steps that follow, up to its next restart: the seed modulo their count (a "
    "new seed each run unless given, which it prints); goes on after the restart",
    nullptr);

/// The index of the step before which `kill-before-a-step`, at `at`, ends the launch; it says which.
size_t ChooseKill(Lines script, size_t at) {
  const std::string& player = script[at].Player;
  size_t end = at + 1;
  for (; end < script.size(); ++end) {
    const std::string& name = script[end].Command.Name();
    const bool endsLaunch = name == "restart" || name.starts_with("damage-");
    if (script[end].Player == player && endsLaunch) break;
  }
  std::vector<size_t> following;
  for (size_t index = at + 1; index < end; ++index)
    if (script[index].Player == player) following.push_back(index);
  if (following.empty()) throw StepFailure("no step follows to be killed before");
  const Step& step = script[at].Command;
  const auto seed = step.Option("seed") ? static_cast<uint64_t>(step.NumberOption("seed", 0))
                                        : static_cast<uint64_t>(std::random_device()());
  const size_t victim = following[seed % following.size()];
  std::cout << "kill-before-a-step seed=" << seed << ": killed before " << script[victim].Source << std::endl;
  return victim;
}

/// The step under way, for the crash handler.
const char* volatile currentSource = "launching";

/// `player` is whose game the lines play; a `player` step changes it, for the lines of the including file too.
void Append(Script& script, std::istream& text, const std::filesystem::path& file, int depth, std::string& player);

/// A script's file, opened to be read: a folder opens as a file would, and reads as none, which passed for a script
/// without steps.
std::ifstream OpenScript(const std::filesystem::path& path, const std::string& action) {
  if (std::filesystem::is_directory(path)) throw StepFailure(action + " " + path.string() + ": it is a folder");
  std::ifstream text(path);
  if (!text) throw StepFailure(action + " " + path.string());
  return text;
}

/// The file's text, with each `{NAME}` of `row` replaced by its value.
std::string Substituted(const std::filesystem::path& path, const std::pair<std::string, std::string>& row) {
  std::ifstream included = OpenScript(path, "cannot include");
  std::string text(std::istreambuf_iterator<char>(included), {});
  if (row.first.empty()) return text;
  const std::string placeholder = "{" + row.first + "}";
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), row.second);
    at += row.second.size();
  }
  return text;
}

void Include(Script& script, const Step& step, const StepDefinition& definition, const std::filesystem::path& file,
             int depth, std::string& player) {
  const std::string& name = step.Text(step.Count() - 1);
  auto path = file.parent_path() / name;
  if (!exists(path)) path = std::filesystem::path(VELK_SOURCE_DIR) / "tests/journeys" / name;
  if (depth == DeepestInclusion) throw StepFailure("cannot include " + path.string());
  std::vector<std::pair<std::string, std::string>> rows;
  if (&definition == &each) {
    for (int value = 1; value < step.Count() - 1; ++value) rows.emplace_back(step.Text(0), step.Text(value));
  } else {
    rows.resize(&definition == &repeat ? static_cast<size_t>(std::ceil(std::max(0.0, step.Number(0)))) : 1);
  }
  for (const auto& row : rows) {
    std::istringstream included(Substituted(path, row));
    Append(script, included, path, depth + 1, player);
  }
}

void Append(Script& script, std::istream& text, const std::filesystem::path& file, int depth, std::string& player) {
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    const std::string source = file.string() + ":" + std::to_string(++number) + ": " + Trim(line);
    try {
      const auto step = Step::Parse(line);
      if (!step) continue;
      const StepDefinition* definition = &StepDefinition::Of(*step);
      if (definition == &include || definition == &repeat || definition == &each) {
        Include(script, *step, *definition, file, depth, player);
      } else if (definition == &switchPlayer) {
        player = step->Text(0);
      } else {
        script.push_back({*step, source, player});
      }
    } catch (const StepFailure& failure) {
      throw StepFailure(source + "\n" + failure.what());
    }
  }
}

void ReportCrashes() {
  const auto report = [](int signal) {
    for (const char* part : {"CRASHED at ", static_cast<const char*>(currentSource), "\n"}) {
      std::ignore = write(STDERR_FILENO, part, std::strlen(part));
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  };
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
    // A sanitizer's handler says more than this one can.
    if (const auto former = std::signal(signal, report); former != SIG_DFL) std::signal(signal, former);
  }
}

void WaitForStillTexts(Driver& driver) {
  const double giveUpAt = Time::UnscaledNow() + LongestTextWait;
  std::string texts = ScreenView().Summary();
  double stillSince = Time::UnscaledNow();
  while (Time::UnscaledNow() < std::min(stillSince + StillTexts, giveUpAt)) {
    driver.RunFrame();
    std::string now = ScreenView().Summary();
    if (now != texts) {
      texts = std::move(now);
      stillSince = Time::UnscaledNow();
    }
  }
}

/// What the supervisor tells a player's process: play the script's lines [From, To), or end the launch.
struct Order {
  int From = 0;
  int To = 0;
  static constexpr int EndOfLaunch = -1;
};
/// A process's answer once it has played an order's lines.
constexpr char Played = '+';

/// An order from the supervisor; the end of the launch once the supervisor has gone.
Order NextOrder(int orders) {
  Order order;
  if (TEMP_FAILURE_RETRY(recv(orders, &order, sizeof order, 0)) != sizeof order) order.To = Order::EndOfLaunch;
  return order;
}

/// Whether the script times frames, as a window would show them.
bool TimesFrames(const Script& script) {
  return std::ranges::any_of(script, [](const ScriptLine& line) { return line.Command.Name().starts_with("bench-"); });
}

/// One launch of a player's game: plays the lines that the supervisor orders, one order at a time, until it ends the
/// launch.
bool Play(App& app, const Script& script, int orders, const RunOptions& options, const std::string& player) {
  Driver driver(app, options.ShotFolder, player);
  try {
    Random::Seed(options.Seed);
    // A timed run's table is what it prints, among which a warning or an error stands out as at a player's terminal,
    // where the story engine's note of each command that it ran came between the rows.
    if (TimesFrames(script)) Log::SetLevel(LogLevel::Warning);
    if (options.Window) Application::OpenWindow(player.empty() ? "Velk Tessolar" : "Velk Tessolar " + player);
    if (options.ScreenSize) Screen::SetNativeSize(*options.ScreenSize);
    if (options.DrawsFrames) Rendering::DrawEveryFrame(true);
    // A window draws from the launch on, and hands each picture to the card as soon as it has loaded. Timed frames
    // must find them there too, or the first frame that shows a picture would pay for sending all of it.
    if (!options.Window && TimesFrames(script)) GraphicsDevice::Get();
    std::optional<Gallery> gallery;
    const auto settle = [&] {
      while (gallery && gallery->IsSettling()) driver.RunFrame();
    };
    const auto linger = [&] {
      // A live that plays runs on while the gallery waits, its notes unplayed and a training live's clock moving on
      // from where the script left it: it is pictured as it stands.
      if (IsLivePlaying()) return gallery->Retake();
      if (gallery->WantsWhatShows()) {
        driver.RunFor(GalleryPause);
        WaitForStillTexts(driver);
      }
      settle();
      gallery->Retake();
    };
    std::optional<ReachLog> reached;
    if (const char* file = std::getenv("VELK_REACHED")) reached.emplace(file);
    std::set<std::string> looked;
    for (const ScriptLine& line : script)
      if (line.Command.Name() == "seen") looked.insert(line.Command.Text(0));
    std::optional<SeenMarks> seen;
    if (!looked.empty()) seen.emplace(looked);
    if (!options.GalleryFolder.empty()) {
      gallery.emplace(options.GalleryFolder);
      driver.LingerBeforeTaps(linger);
    }
    app.Launch();
    driver.RunFrame();
    std::optional<size_t> killAt;
    size_t played = 0;
    for (Order order; (order = NextOrder(orders)).To != Order::EndOfLaunch;) {
      played = static_cast<size_t>(order.To);
      for (auto index = static_cast<size_t>(order.From); index < static_cast<size_t>(order.To); ++index) {
        const ScriptLine& line = script[index];
        currentSource = line.Source.c_str();
        if (index == killAt) {
          std::cout.flush();
          std::raise(KillSignal);
        }
        if (options.Verbose) std::cout << (player.empty() ? "" : player + " ") << line.Source << std::endl;
        if (&StepDefinition::Of(line.Command) == &killBeforeAStep) {
          killAt = ChooseKill(script, index);
          continue;
        }
        if (reached && ReachLog::IsShortcut(line.Command.Name())) reached->TookShortcut();
        if (gallery && line.Command.Name() == "back") {
          driver.WaitForInput();
          linger();
        }
        StepDefinition::Of(line.Command).Run(driver, line.Command);
      }
      std::cout.flush();
      send(orders, &Played, 1, MSG_NOSIGNAL);
    }
    if (killEndsLaunch) {
      const auto until = std::chrono::steady_clock::now() + LongestWaitForKill;
      while (std::chrono::steady_clock::now() < until) driver.RunFrame();
      throw StepFailure("kill-after: the app was still running ten seconds after its steps were over");
    }
    settle();
    // A window stays open once the script is over, not at a restart or damage that launches the game again.
    const std::string& self = played ? script[played - 1].Player : FirstPlayer;
    const bool launchesAgain = std::any_of(script.begin() + static_cast<std::ptrdiff_t>(played), script.end(),
                                           [&](const ScriptLine& line) { return line.Player == self; });
    if (!options.Window || launchesAgain) {
      Application::Quit();
    } else {
      // The verdict is known once the last step has played, and whoever drives the run, a developer or a program that
      // waits for it, must not take the open window for a step that hangs.
      std::cout << (player.empty() ? "" : "player " + player + " ")
                << "passed; the window stays open until it is closed" << std::endl;
    }
    Application::Run();
    return true;
  } catch (const std::exception& failure) {
    // A kill that came during the report would pass for the planned end of this launch.
    CancelKill();
    std::cerr << "FAILED at " << currentSource << (player.empty() ? "" : " (player " + player + ")") << "\n"
              << failure.what() << "\n";
    Failures::Contain([&] {
      std::cerr << ScreenView().Summary() << "  shot:     ";
      // A shot that cannot be written says why in a line, where it printed the error's whole stack.
      try {
        std::cerr << driver.Shoot(player.empty() ? "failure" : "failure-" + player).string() << "\n";
      } catch (const IoError& unwritten) {
        std::cerr << "none (" << unwritten.what() << ")\n";
      }
    });
    return false;
  }
}

/// Players that one script may name.
constexpr size_t MostPlayers = 8;
/// The processes that an interrupt ends; 0 where there is none.
std::array<volatile pid_t, MostPlayers> victims{};
/// The signal that interrupted the supervisor, which then ended the apps itself; 0 before one.
volatile std::sig_atomic_t interruptedBy = 0;

/// An interrupted supervisor ends the apps and then cleans up as usual, so that no server or folder is left behind.
Disposable EndOnInterrupt() {
  for (const int signal : {SIGINT, SIGTERM}) {
    std::signal(signal, [](int received) {
      interruptedBy = received;
      for (const pid_t victim : victims)
        if (victim > 0) kill(victim, SIGKILL);
    });
  }
  return Disposable([] {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  });
}

/// One player's game as the supervisor sees it: its device and, while it is launched, its process.
struct PlayerGame {
  std::string Name;
  std::filesystem::path Device;
  pid_t Process = 0;
  /// The supervisor's end of the process's orders.
  int Orders = -1;
  /// Ended by `kill-within`: its steps are passed over until its next launch.
  bool WasKilled = false;
};

/// The players' games, which take turns: only one plays at a time, and the others wait for their next order without
/// running a frame, so that each one's waits and time are its own.
class Players {
 public:
  Players(App& app, const Script& script, const RunOptions& options, const std::filesystem::path& folder)
      : _app(app), _script(script), _options(options) {
    for (const ScriptLine& line : script) {
      if (line.Command.Name() == "boot" || Find(line.Player)) continue;
      if (_games.size() == MostPlayers) throw StepFailure(line.Source + "\na script plays at most 8 players");
      // The first player's device is the one that a script alone has; the others lie beside it, and what `remember`
      // keeps lies beside them all.
      _games.push_back({.Name = line.Player, .Device = folder / DeviceFolderName(line.Player)});
    }
    if (_games.empty()) _games.push_back({.Name = FirstPlayer, .Device = folder / DeviceFolderName(FirstPlayer)});
    _several = _games.size() > 1;
  }
  Players(const Players&) = delete;
  ~Players() {
    for (PlayerGame& game : _games) Abandon(game);
  }

  PlayerGame& Of(const std::string& name) { return *Find(name); }

  /// Plays lines [from, to), all of one player's, launching the player's game if need be. False when one failed.
  bool Play(PlayerGame& game, size_t from, size_t to) {
    if (game.WasKilled) return true;
    if (!game.Process) Launch(game);
    const Order order{static_cast<int>(from), static_cast<int>(to)};
    char answer = 0;
    send(game.Orders, &order, sizeof order, MSG_NOSIGNAL);
    if (TEMP_FAILURE_RETRY(recv(game.Orders, &answer, 1, 0)) == 1 && answer == Played) return true;
    return Ended(game);
  }

  /// Ends the player's launch, if it has one; false when it failed or crashed. `ordered`: its end was ordered already.
  bool End(PlayerGame& game, bool ordered = false) {
    bool ended = true;
    if (game.Process) {
      if (!ordered) OrderEnd(game);
      ended = Ended(game);
    }
    // A kill that lands once the launch has played its steps, while it waits or as it ends, ends that launch only.
    game.WasKilled = false;
    return ended;
  }

  /// Ends every launch, the first player's first. False when any failed.
  bool EndAll() {
    // A window stays open once its script is over, and a game that waits for its order runs no frame: every game is
    // ordered to end before the first is waited for, so that each says that it passed and its window goes on, where
    // the others stood still unanswered until the first player's window was closed.
    if (_options.Window) {
      for (const PlayerGame& game : _games)
        if (game.Process) OrderEnd(game);
    }
    bool passed = true;
    for (PlayerGame& game : _games) passed = End(game, _options.Window) && passed;
    return passed;
  }

  /// Starts a launch of the player's game, which waits for its first order.
  void Launch(PlayerGame& game) {
    Folders::SetRoot(game.Device);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) throw StepFailure("cannot talk to the app's process");
    std::cout.flush();
    ++launchCount;
    const pid_t supervisor = getpid();
    // An interrupt is held from before it is looked for until the process is one that it ends: one that came as the
    // app was forked would miss it.
    sigset_t interrupts, before;
    sigemptyset(&interrupts);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&interrupts, signal);
    sigprocmask(SIG_BLOCK, &interrupts, &before);
    if (interruptedBy != 0) {
      sigprocmask(SIG_SETMASK, &before, nullptr);
      close(ends[0]);
      close(ends[1]);
      throw StepFailure(std::string("interrupted by ") + strsignal(interruptedBy) + " before the app was launched");
    }
    const pid_t child = fork();
    if (child == 0) {
      sigprocmask(SIG_SETMASK, &before, nullptr);
      Engine::EndWithParent(supervisor, SIGKILL);
      for (const PlayerGame& other : _games)
        if (other.Orders >= 0) close(other.Orders);
      close(ends[0]);
      ReportCrashes();
      const bool passed = Tools::Play(_app, _script, ends[1], _options, _several ? game.Name : "");
      std::cout.flush();
      // What the app owns outside this process is the supervisor's to end.
      std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    if (child < 0) {
      sigprocmask(SIG_SETMASK, &before, nullptr);
      close(ends[0]);
      throw StepFailure("cannot start the app's process");
    }
    game.Process = child;
    game.Orders = ends[0];
    victims[&game - _games.data()] = child;
    sigprocmask(SIG_SETMASK, &before, nullptr);
  }

  /// Lets the player's game go on while its device is changed between launches.
  void UseDevice(const PlayerGame& game) const { Folders::SetRoot(game.Device); }

 private:
  PlayerGame* Find(const std::string& name) {
    const auto found = std::ranges::find(_games, name, &PlayerGame::Name);
    return found == _games.end() ? nullptr : &*found;
  }

  /// After the process has stopped taking orders: whether it ended as planned, by a kill or by passing.
  bool Ended(PlayerGame& game) {
    int status = 0;
    const bool reaped = waitpid(game.Process, &status, 0) == game.Process;
    Forget(game);
    if (!reaped) throw StepFailure("lost the app's process");
    if (WIFSIGNALED(status) && WTERMSIG(status) == KillSignal) {
      game.WasKilled = true;
      if (_options.Verbose) std::cout << (_several ? game.Name + " " : "") << "(killed)" << std::endl;
      return true;
    }
    // Its end is the supervisor's own doing then, not the app's fault.
    if (interruptedBy != 0) {
      std::cerr << "interrupted by " << strsignal(interruptedBy) << "\n";
    } else if (WIFSIGNALED(status)) {
      std::cerr << "The app was ended by a signal: " << strsignal(WTERMSIG(status)) << "\n";
    }
    return status == 0;
  }

  static void OrderEnd(const PlayerGame& game) {
    const Order order{0, Order::EndOfLaunch};
    send(game.Orders, &order, sizeof order, MSG_NOSIGNAL);
  }

  /// Ends a process that has yet to end, as after another player's failure.
  void Abandon(PlayerGame& game) {
    if (!game.Process) return;
    kill(game.Process, SIGKILL);
    waitpid(game.Process, nullptr, 0);
    Forget(game);
  }

  void Forget(PlayerGame& game) {
    victims[&game - _games.data()] = 0;
    close(game.Orders);
    game.Orders = -1;
    game.Process = 0;
  }

  App& _app;
  const Script& _script;
  const RunOptions& _options;
  std::vector<PlayerGame> _games;
  /// Whether processes name their player, in reports, shots and the server commands that act for them.
  bool _several = false;
};

/// What `damage-file` does to a file of the device folder, between launches.
void DamageFile(const Step& step) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(Folders::Root()) / step.Text(0);
  const std::string& way = step.Text(1);
  std::vector<char> bytes;
  if (fs::is_regular_file(path)) {
    std::ifstream file(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), {});
  }
  if (way == "flip") {
    if (bytes.empty()) throw StepFailure(path.string() + " has no byte to flip");
    bytes[bytes.size() / 2] ^= 0x10;
  } else if (way == "truncated") {
    bytes.resize(bytes.size() / 2);
  } else if (way == "empty") {
    bytes.clear();
  } else if (way == "garbage") {
    RandomSource chance(launchCount);
    for (char& byte : bytes) byte = static_cast<char>(chance.Range(0, 256));
  } else if (way != "missing" && way != "directory") {
    throw StepFailure("there is no such damage as " + way);
  }
  fs::remove_all(path);
  if (way == "missing") return;
  if (way == "directory") {
    fs::create_directories(path / "inside");
    return;
  }
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// What `damage-setting` does to the settings file, between launches. A name is matched by its last part, which is
/// unique among the keys.
void DamageSetting(const Step& step) {
  const std::string path = Pumice::Config::SourcePath();
  const std::vector<uint8_t> bytes = ReadFile(path);
  std::string text(bytes.begin(), bytes.end());
  const std::string name = Split(step.Text(0), '.').Last();
  const std::regex member("\"" + name + "\"\\s*:\\s*\"[^\"]*\"");
  if (!std::regex_search(text, member)) throw StepFailure("the settings " + path + " have no key " + step.Text(0));
  text = std::regex_replace(text, member, "\"" + name + "\": \"" + step.Text(1) + "\"");
  WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

/// What `damage-entry` does to the preference store, between launches. Records are kept under their class's name.
void DamageEntry(const Step& step) {
  const std::string key = ToBase64(ToBytes(step.Text(0)));
  Preferences::Unload();
  const Disposable forget([] { Preferences::Unload(); });
  if (!Preferences::HasKey(key)) throw StepFailure("the preference store keeps no " + step.Text(0));
  const bool isEmptied = step.Count() > 1;
  if (isEmptied && step.Text(1) != "empty") throw StepFailure("damage-entry leaves a record empty, or spoils it");
  Preferences::SetString(key, isEmptied ? "" : "AAAA");
}

std::filesystem::path MakeScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "velk-drive-XXXXXX";
  if (!mkdtemp(pattern.data())) throw StepFailure("cannot make " + pattern);
  return pattern;
}

}  // namespace

Script ReadScript(std::istream& text, const std::filesystem::path& file) {
  Script script;
  std::string player = FirstPlayer;
  Append(script, text, file, 0, player);
  return script;
}

Script ReadScript(const std::filesystem::path& file) {
  if (file == "-") return ReadScript(std::cin, file);
  std::ifstream text = OpenScript(file, "cannot read");
  return ReadScript(text, file);
}

void MakeFolderToWrite(const std::filesystem::path& folder, const std::string& purpose) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw StepFailure("cannot write " + purpose + " in " + folder.string() + ": " + error.message());
}

bool RunScript(const Script& script, const RunOptions& options) {
  // Said before the game starts, where the first picture failed in a frame with the error's whole stack.
  if (!options.GalleryFolder.empty()) MakeFolderToWrite(options.GalleryFolder, "the gallery's pictures");
  // Heard before the scratch folder is made and until it is gone: an interrupt that came while the dev server started
  // ended the drive at once and left the folder behind.
  const Disposable interrupts = EndOnInterrupt();
  const auto folder = MakeScratchFolder();
  const Disposable cleanUp([folder] { remove_all(folder); });
  Folders::SetRoot(folder / "device");

  const bool namesApp = !script.empty() && script.front().Command.Name() == "boot";
  const auto app = App::Create(namesApp ? script.front().Command.Text(0) : App::DefaultName());
  app->Prepare(folder);
  Players players(*app, script, options, folder);
  const auto isDamage = [](const ScriptLine& line) {
    const std::string& name = line.Command.Name();
    return name == "damage-file" || name == "damage-setting" || name == "damage-entry";
  };
  const auto isLaunchEnd = [&](const ScriptLine& line) { return line.Command.Name() == "restart" || isDamage(line); };

  size_t at = namesApp ? 1 : 0;
  // A launch follows a restart or damage at once, as the first one does, so that a launch that fails is seen even
  // when no step follows.
  players.Launch(players.Of(at < script.size() ? script[at].Player : FirstPlayer));
  while (at < script.size()) {
    PlayerGame& game = players.Of(script[at].Player);
    if (isLaunchEnd(script[at])) {
      // Damage to several files comes between the same two launches, and a restart after it is that same launch.
      if (!players.End(game)) return false;
      size_t end = at;
      for (; end < script.size() && isDamage(script[end]) && script[end].Player == game.Name; ++end) {
        try {
          players.UseDevice(game);
          const std::string& name = script[end].Command.Name();
          name == "damage-file"    ? DamageFile(script[end].Command)
          : name == "damage-entry" ? DamageEntry(script[end].Command)
                                   : DamageSetting(script[end].Command);
        } catch (const std::exception& failure) {
          std::cerr << "FAILED at " << script[end].Source << "\n" << failure.what() << "\n";
          return false;
        }
      }
      if (end < script.size() && script[end].Command.Name() == "restart" && script[end].Player == game.Name) ++end;
      if (end == at) ++end;
      at = end;
      players.Launch(game);
      continue;
    }
    size_t end = at;
    while (end < script.size() && script[end].Player == game.Name && !isLaunchEnd(script[end])) ++end;
    if (!players.Play(game, at, end)) return false;
    at = end;
  }
  return players.EndAll();
}

}  // namespace Tools
