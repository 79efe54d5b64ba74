#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "devserver/control/private_server.h"
#include "engine/core/format.h"
#include "engine/core/processes.h"
#include "engine/device/folders.h"
#include "engine/scene/type.h"
#include "tools/drive/gallery.h"
#include "tools/drive/runner.h"
#include "tools/drive/steps.h"
#include "tools/room_bench/room_bench.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

bool RunMonkey(const fs::path& opening, const std::string& event, int touches, int failingPercent, int damagedPercent,
               const RunOptions& options) {
  Script script =
      ReadScript(opening.empty() ? fs::path(VELK_SOURCE_DIR) / "tests/journeys/robustness/well_off.steps" : opening);
  std::string steps;
  // The event's days come, and the game learns of them at its next launch.
  if (!event.empty()) steps += Engine::Format("server event-term {0} opening\nrestart\nstart\n", event);
  // A run that its own steps brought to a screen has come to play that screen.
  const bool stays = !opening.empty() && event.empty();
  steps += Engine::Format("monkey {0} seed={1} failing={2} damaged={3} verbose={4} stay={5}\n", touches, options.Seed,
                          failingPercent, damagedPercent, options.Verbose ? 1 : 0, stays ? 1 : 0);
  std::istringstream lines(steps);
  for (auto& step : ReadScript(lines, "monkey")) script.push_back(std::move(step));
  return RunScript(script, options);
}

/// Each journey's game takes a core or more.
constexpr int MostGalleryJobs = 64;

/// The journeys' processes under way, for the gallery's interrupt to pass on; 0 where there is none.
std::array<volatile pid_t, MostGalleryJobs> journeyProcesses{};
/// The signal that interrupted the gallery; 0 before one.
volatile std::sig_atomic_t galleryInterruptedBy = 0;

/// An interrupt or an end asked of the gallery stops its launches and is passed on to the journeys under way, which
/// end their games and clean up; the gallery then ends once they have. It is heard even where the shell that started
/// the gallery in the background had it ignore interrupts, since its journeys, which are drives, hear them all the
/// same: a gallery that ignored them went on launching journeys that stopped at once.
void StopGalleryOnInterrupt() {
  struct sigaction stop {};
  stop.sa_handler = [](int received) {
    galleryInterruptedBy = received;
    for (const pid_t journey : journeyProcesses)
      if (journey > 0) kill(journey, received);
  };
  sigemptyset(&stop.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &stop, nullptr);
}

/// Plays each journey in a process of its own, `jobs` at a time, its shots and its output in its own folder of the
/// gallery's; says how each went as it ends, its output too when it failed, and gives the failed ones. Stops launching
/// them once it is interrupted.
std::vector<fs::path> PlayJourneys(const std::set<fs::path>& journeys, const fs::path& folder, RunOptions options,
                                   int jobs) {
  struct Running {
    fs::path Journey;
    fs::path Log;
    std::chrono::steady_clock::time_point Since;
  };
  std::map<pid_t, Running> running;
  std::vector<fs::path> failed;
  size_t ended = 0;
  // One journey alone speaks as it plays, as a drive does; several at once would mix their lines.
  const bool speaks = jobs == 1;
  const auto awaitOne = [&] {
    int status = 0;
    const pid_t process = TEMP_FAILURE_RETRY(waitpid(-1, &status, 0));
    if (process < 0) throw std::runtime_error("lost the journeys' processes");
    const auto found = running.find(process);
    if (found == running.end()) return;
    const Running journey = found->second;
    running.erase(found);
    for (volatile pid_t& under : journeyProcesses)
      if (under == process) under = 0;
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - journey.Since).count();
    std::cout << Engine::Format("[{0}/{1}] {2} {3} in {4:0} s", ++ended, journeys.size(), passed ? "passed" : "FAILED",
                                journey.Journey.string(), seconds)
              << std::endl;
    if (passed) return;
    failed.push_back(journey.Journey);
    if (speaks) return;
    if (std::ifstream log(journey.Log); log) {
      for (std::string line; std::getline(log, line);) std::cout << "  " << line << "\n";
    }
    if (WIFSIGNALED(status)) std::cout << "  ended by a signal: " << strsignal(WTERMSIG(status)) << "\n";
    std::cout.flush();
  };
  StopGalleryOnInterrupt();
  for (const fs::path& journey : journeys) {
    while (running.size() >= static_cast<size_t>(jobs)) awaitOne();
    if (galleryInterruptedBy != 0) break;
    // Named as its test is, since two folders may hold journeys of one name.
    const fs::path name = journey.lexically_relative(folder).replace_extension();
    options.ShotFolder = options.GalleryFolder / "journeys" / name;
    MakeFolderToWrite(options.ShotFolder, "the journey's shots");
    const fs::path log = options.ShotFolder / "drive.log";
    std::cout.flush();
    const pid_t gallery = getpid();
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a journey's process");
    if (process == 0) {
      // A gallery that is ended ends its journeys, which then end their games and clean up; one that ended as this
      // journey was forked leaves it nothing to do. Until the drive hears interrupts itself, one ends the journey.
      for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
      Engine::EndWithParent(gallery, SIGTERM);
      if (!speaks) {
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (output < 0) std::_Exit(EXIT_FAILURE);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        close(output);
      }
      bool passed = false;
      try {
        passed = RunScript(ReadScript(journey), options);
      } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
      }
      std::cout.flush();
      std::cerr.flush();
      std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    running[process] = {name, log, std::chrono::steady_clock::now()};
    for (volatile pid_t& free : journeyProcesses) {
      if (free != 0) continue;
      free = process;
      break;
    }
    // One that came as the journey was forked finds it here.
    if (galleryInterruptedBy != 0) kill(process, galleryInterruptedBy);
  }
  while (!running.empty()) awaitOne();
  return failed;
}

bool MakeGallery(RunOptions options, int jobs) {
  const fs::path folder = fs::path(VELK_SOURCE_DIR) / "tests/journeys";
  std::set<fs::path> journeys;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Those of robustness, in its folders too, are long and reach nothing new.
    if (*entry.path().lexically_relative(folder).begin() == "robustness") continue;
    if (entry.path().extension() == ".drive") journeys.insert(entry.path());
  }
  MakeFolderToWrite(options.GalleryFolder, "the gallery's pictures");
  // The last gallery's pictures and faults go, found by name: reading the templates here would start workers for their
  // drawings in this process, which the journeys' processes are forked from and would wait on for ever.
  for (const auto& entry : fs::directory_iterator(options.GalleryFolder)) {
    const std::string name = entry.path().filename().string();
    const std::string screen = name.substr(0, name.find('.'));
    const bool isOurs = name.ends_with(".png") || name.ends_with(".untidy.txt");
    if (entry.is_regular_file() && isOurs && Engine::Type::Find(screen)) fs::remove(entry.path());
  }

  const std::vector<fs::path> failed = PlayJourneys(journeys, folder, options, jobs);
  if (galleryInterruptedBy != 0) {
    // What it would list as missed is what the journeys left unplayed had yet to reach.
    std::cout << "The gallery was interrupted by " << strsignal(galleryInterruptedBy) << " before the end of its "
              << journeys.size() << " journeys.\n";
    return false;
  }
  const bool passed = failed.empty();
  const auto classes = Gallery::ScreenClasses();
  const auto pictureOf = [&](const std::string& name) { return Gallery::PictureOf(options.GalleryFolder, name); };
  size_t reached = 0, untidy = 0;
  for (const std::string& name : classes) {
    if (fs::exists(pictureOf(name))) {
      ++reached;
    } else {
      std::cout << "missed " << name << "\n";
    }
    if (std::ifstream faults(Gallery::FaultsOf(options.GalleryFolder, name)); faults) {
      ++untidy;
      std::cout << "untidy " << name << ":\n";
      for (std::string line; std::getline(faults, line);) std::cout << "  " << line << "\n";
    }
  }
  if (untidy > 0) std::cout << untidy << " pictures have an untidy layout, as expect-tidy sees it.\n";
  std::cout << "The journeys reach " << reached << " of " << classes.size() << " scenes and popups.\n";
  if (!passed) {
    std::cout << failed.size() << " of " << journeys.size() << " journeys FAILED:\n";
    for (const fs::path& journey : failed) std::cout << "  " << journey.string() << "\n";
  } else {
    std::cout << "All " << journeys.size() << " journeys passed.\n";
  }
  return passed;
}

/// More than a long run under the sanitizers plays in an hour.
constexpr int MostMonkeyTouches = 100000;

/// The monkey's step takes its seed as a whole number of this size, and a drive's seed is the same kind of number.
constexpr int MostSeed = std::numeric_limits<int32_t>::max();

/// A narrow phone's side at the least; the largest picture that the renderer makes at the most.
constexpr int LeastScreenSide = 320;
constexpr int MostScreenSide = 8192;

/// Refuses a number of an option outside `least` to `most`, and says the range.
CLI::Validator Within(int least, int most) {
  const std::string range = Engine::Format("{0} to {1}", least, most);
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // What is not a number at all is the option's own to refuse.
        if (end == text.c_str() || *end != '\0' || (value >= least && value <= most)) return "";
        return text + " is out of the range " + range;
      },
      range);
}

/// The room bench's usage names the words that run it, which are not its own name.
class RoomBenchFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* app, std::string) const override {
    return CLI::Formatter::make_usage(app, "./dev bench rooms");
  }
};

int Main(int argumentCount, char** arguments) {
  RunOptions options{.ShotFolder = fs::path(VELK_SOURCE_DIR) / "build/shots"};
  std::string file;
  std::string event;
  int touches = 500;
  int failingPercent = 0;
  int damagedPercent = 0;

  // Named as a developer runs it, where its usage named the program's path in the build.
  CLI::App tool("Plays the game from scripts.", "./dev");
  tool.require_subcommand(1);
  auto* drive = tool.add_subcommand("drive", "Play a script");
  drive->add_option("file", file, "The script, or - for the standard input")->required();
  drive->footer("Steps (docs/driving.md explains TARGET):\n" + StepDefinition::Reference());
  auto* monkey = tool.add_subcommand("monkey", "Touch at random");
  monkey->add_option("file", file, "A script that leads to where the monkey starts, if not a well-off home");
  monkey->add_option("--failing", failingPercent, "The percentage of server calls that fail")->check(Within(0, 100));
  monkey->add_option("--damaged", damagedPercent, "The percentage of server calls answered with damage of any kind")
      ->check(Within(0, 100));
  monkey->add_option("--touches", touches, "How many")->check(Within(1, MostMonkeyTouches))->capture_default_str();
  monkey->add_option("--event", event, "The type of the event to be in, such as Raid, or an event's id");
  for (auto* command : {drive, monkey}) {
    command->add_option("--shots", options.ShotFolder, "The folder for screenshots");
    // A seed of -1 went in as the largest number of its kind, which the monkey's step then read as another.
    command->add_option("--seed", options.Seed, "Of all chance in the run")->check(Within(0, MostSeed));
    command->add_flag("--window", options.Window,
                      "Play in a window, and leave it open once the script has passed, which it says at once");
    command->add_flag("-v,--verbose", options.Verbose, "Print each step");
  }
  drive->add_option("--gallery", options.GalleryFolder, "Picture the scenes and popups that this folder lacks");
  drive->add_flag("--frames", options.DrawsFrames,
                  "Draw every frame as a window would, and check that each shot shows the screen drawn anew");
  auto* gallery = tool.add_subcommand("gallery", "Picture every scene and popup that the journeys reach");
  gallery->add_option("folder", options.GalleryFolder, "The folder for the pictures, and for each journey's shots")
      ->required();
  int jobs = 1;
  gallery->add_option("--jobs", jobs, "How many journeys play at once, each in a process of its own")
      ->check(Within(1, MostGalleryJobs))
      ->capture_default_str();
  for (auto* command : {drive, monkey, gallery}) {
    command->add_option_function<std::pair<int, int>>(
        "--screen", [&](const auto& size) { options.ScreenSize = Engine::Vector2Int{size.first, size.second}; },
        "The width and height to start with")
        ->check(Within(LeastScreenSide, MostScreenSide));
  }
  int rooms = 250;
  double seconds = 10;
  auto* roomBench = tool.add_subcommand("rooms-bench", "Rooms of four hub clients on a dev server of its own");
  roomBench->formatter(std::make_shared<RoomBenchFormatter>());
  roomBench->add_option("--rooms", rooms, "How many")->check(Within(1, MostBenchRooms))->capture_default_str();
  roomBench->add_option("--seconds", seconds, "How long their stamps go on")
      ->check(Within(1, MostBenchSeconds))
      ->capture_default_str();
  std::string benchContent;
  roomBench->add_option("--content", benchContent, "The folder of generated content that its server serves");
  CLI11_PARSE(tool, argumentCount, arguments);
  // The games that it plays ship with the content of the day that their servers serve.
  Engine::Folders::SetStreamingAssets(DevServer::PrivateServer::TestContentFolder() + "/builtin");

  try {
    if (*roomBench) return Tools::BenchRooms(rooms, seconds, benchContent) ? EXIT_SUCCESS : EXIT_FAILURE;
    const bool passed = *drive    ? RunScript(ReadScript(file), options)
                        : *monkey ? RunMonkey(file, event, touches, failingPercent, damagedPercent, options)
                                  : MakeGallery(options, jobs);
    if (passed) std::cout << "passed\n";
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << "\n";
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace Tools

int main(int argumentCount, char** arguments) { return Tools::Main(argumentCount, arguments); }
