#include "tools/drive/runner.h"

#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <regex>
#include <span>
#include <sstream>

#include "engine/app/application.h"
#include "engine/async/time.h"
#include "engine/core/failures.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"
#include "engine/device/preferences.h"
#include "engine/render/screen.h"
#include "pumice/config.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery.h"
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
const StepDefinition damageFile(
    "damage-file PATH flip|truncated|empty|garbage|missing|directory",
    "quits, spoils a file of the device folder as a failing disk or a careless user would, and launches again",
    nullptr);

const StepDefinition damageSetting(
    "damage-setting NAME VALUE",
    "quits, gives a key of the settings that the game starts from another value, as a botched deployment would, and "
    "launches again",
    nullptr);

const StepDefinition damageEntry(
    "damage-entry RECORD",
    "quits, spoils one record that the game keeps in its preference store (Option, LoginSaveData...), as a half-written "
    "store would, and launches again",
    nullptr);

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

/// The step under way, for the crash handler.
const char* volatile currentSource = "launching";

void Append(Script& script, std::istream& text, const std::filesystem::path& file, int depth);

/// The file's text, with each `{NAME}` of `row` replaced by its value.
std::string Substituted(const std::filesystem::path& path, const std::pair<std::string, std::string>& row) {
  std::ifstream included(path);
  if (!included) throw StepFailure("cannot include " + path.string());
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
             int depth) {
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
    Append(script, included, path, depth + 1);
  }
}

void Append(Script& script, std::istream& text, const std::filesystem::path& file, int depth) {
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    const std::string source = file.string() + ":" + std::to_string(++number) + ": " + Trim(line);
    try {
      const auto step = Step::Parse(line);
      if (!step) continue;
      const StepDefinition* definition = &StepDefinition::Of(*step);
      if (definition == &include || definition == &repeat || definition == &each) {
        Include(script, *step, *definition, file, depth);
      } else {
        script.push_back({*step, source});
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

bool Play(App& app, Lines lines, const RunOptions& options) {
  Driver driver(app, options.ShotFolder);
  try {
    Random::Seed(options.Seed);
    if (options.Window) Application::OpenWindow("Velk Tessolar");
    if (options.ScreenSize) Screen::SetNativeSize(*options.ScreenSize);
    std::optional<Gallery> gallery;
    const auto settle = [&] {
      while (gallery && gallery->IsSettling()) driver.RunFrame();
    };
    const auto linger = [&] {
      if (gallery->WantsWhatShows()) {
        driver.RunFor(GalleryPause);
        WaitForStillTexts(driver);
      }
      settle();
      gallery->Retake();
    };
    if (!options.GalleryFolder.empty()) {
      gallery.emplace(options.GalleryFolder);
      driver.LingerBeforeTaps(linger);
    }
    app.Launch();
    driver.RunFrame();
    for (const ScriptLine& line : lines) {
      currentSource = line.Source.c_str();
      if (options.Verbose) std::cout << line.Source << std::endl;
      if (gallery && line.Command.Name() == "back") {
        driver.WaitForInput();
        linger();
      }
      StepDefinition::Of(line.Command).Run(driver, line.Command);
    }
    settle();
    if (!options.Window) Application::Quit();
    Application::Run();
    return true;
  } catch (const std::exception& failure) {
    // A kill that came during the report would pass for the planned end of this launch.
    CancelKill();
    std::cerr << "FAILED at " << currentSource << "\n" << failure.what() << "\n";
    Failures::Contain(
        [&] { std::cerr << ScreenView().Summary() << "  shot:     " << driver.Shoot("failure").string() << "\n"; });
    return false;
  }
}

/// An interrupted supervisor ends the app and then cleans up as usual, so that no server or folder is left behind.
Disposable EndOnInterrupt(pid_t child) {
  static volatile pid_t victim;
  victim = child;
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { kill(victim, SIGKILL); });
  return Disposable([] {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  });
}

bool PlayInChild(App& app, Lines lines, const RunOptions& options) {
  std::cout.flush();
  ++launchCount;
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    ReportCrashes();
    const bool passed = Play(app, lines, options);
    std::cout.flush();
    // What the app owns outside this process is the supervisor's to end.
    std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  if (child < 0) throw StepFailure("cannot start the app's process");
  const Disposable interrupts = EndOnInterrupt(child);
  int status = 0;
  if (waitpid(child, &status, 0) != child) throw StepFailure("lost the app's process");
  if (WIFSIGNALED(status) && WTERMSIG(status) == KillSignal) return true;
  if (WIFSIGNALED(status)) std::cerr << "The app was ended by a signal: " << strsignal(WTERMSIG(status)) << "\n";
  return status == 0;
}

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
  Preferences::SetString(key, "AAAA");
}

std::filesystem::path MakeScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "velk-drive-XXXXXX";
  if (!mkdtemp(pattern.data())) throw StepFailure("cannot make " + pattern);
  return pattern;
}

}  // namespace

Script ReadScript(std::istream& text, const std::filesystem::path& file) {
  Script script;
  Append(script, text, file, 0);
  return script;
}

Script ReadScript(const std::filesystem::path& file) {
  if (file == "-") return ReadScript(std::cin, file);
  std::ifstream text(file);
  if (!text) throw StepFailure("cannot read " + file.string());
  return ReadScript(text, file);
}

bool RunScript(const Script& script, const RunOptions& options) {
  const auto folder = MakeScratchFolder();
  const Disposable cleanUp([folder] { remove_all(folder); });
  Folders::SetRoot(folder / "device");

  Lines rest = script;
  const bool namesApp = !rest.empty() && rest.front().Command.Name() == "boot";
  const auto app = App::Create(namesApp ? rest.front().Command.Text(0) : App::DefaultName());
  if (namesApp) rest = rest.subspan(1);
  app->Prepare(folder);
  const auto isDamage = [](const ScriptLine& line) {
    const std::string& name = line.Command.Name();
    return name == "damage-file" || name == "damage-setting" || name == "damage-entry";
  };
  const auto isLaunchEnd = [&](const ScriptLine& line) { return line.Command.Name() == "restart" || isDamage(line); };
  while (true) {
    auto end = std::ranges::find_if(rest, isLaunchEnd);
    if (!PlayInChild(*app, {rest.begin(), end}, options)) return false;
    if (end == rest.end()) return true;
    if (end->Command.Name() == "restart") {
      rest = {end + 1, rest.end()};
      continue;
    }
    // Damage to several files comes between the same two launches, and a restart after it is that same launch.
    for (; end != rest.end() && isDamage(*end); ++end) {
      try {
        const std::string& name = end->Command.Name();
        name == "damage-file" ? DamageFile(end->Command)
        : name == "damage-entry" ? DamageEntry(end->Command)
                                 : DamageSetting(end->Command);
      } catch (const std::exception& failure) {
        std::cerr << "FAILED at " << end->Source << "\n" << failure.what() << "\n";
        return false;
      }
    }
    if (end != rest.end() && end->Command.Name() == "restart") ++end;
    rest = {end, rest.end()};
  }
}

}  // namespace Tools
