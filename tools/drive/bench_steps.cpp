#include <ctime>
#include <fstream>

#include "engine/async/frame_loop.h"
#include "engine/async/main_thread.h"
#include "engine/async/time.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/graphics_device.h"
#include "engine/render/rendering.h"
#include "engine/render/shader_warm_up.h"
#include "game/app/network/kept_finish.h"
#include "game/app/save_data/login_save_data.h"
#include "game/live/notes/note_manager.h"
#include "game/live/sound/sound_manager.h"
#include "pumice/scene/scene_manager.h"
#include "tools/bench/figure.h"
#include "tools/drive/driver.h"
#include "tools/drive/live_performer.h"
#include "tools/drive/running_live.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

constexpr double FrameBudget = 1000.0 / 60;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double WallTime() { return Milliseconds(CLOCK_MONOTONIC); }
double ThreadTime() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessTime() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

/// What it took to load the program and its libraries. A launch by the driver is a fork, which skips that.
const double LoadingTime = ProcessTime();

/// The number after `name` in one of the kernel's reports.
double KernelCounter(const char* file, std::string_view name) {
  std::ifstream report(file);
  for (std::string word; report >> word && word != name;) {
  }
  double value = 0;
  report >> value;
  return value;
}

/// Includes one for each call of this.
double ReadCalls() { return KernelCounter("/proc/thread-self/io", "syscr:"); }

double Percentile(const Array<double>& values, double share) {
  return values.Order()[FloorToInt(share * (values.Count() - 1))];
}

/// Called after a benchmark rasterises outside a frame, which no scene change that follows is to be charged for.
void ExcludeFromSceneChange();

/// Draws as many frames as a window shows of the logos, which is when a software rasteriser compiles its shaders, one
/// pairing a frame. A driver draws nothing until asked, so without this the first frames timed would compile them.
void WarmUpAsTheLogosDo() {
  for (int frame = 0; frame < 120 || !AreShadersWarm(); ++frame) Rendering::Rasterize();
}

/// Times frames that are rasterised. Unlike the wall clock, CPU time hardly depends on what else the machine does.
class RasterTimer {
 public:
  RasterTimer() { Rendering::Rasterize(); }

  void RunFrame(Driver& driver) {
    const double wallStart = WallTime() - Driver::MillisecondsWaitedOutside();
    const double workStart = ProcessTime();
    driver.RunFrame();
    Rendering::Rasterize();
    _wall.Add(WallTime() - Driver::MillisecondsWaitedOutside() - wallStart);
    _work.Add(ProcessTime() - workStart);
    _triangles.Add(static_cast<double>(GraphicsDevice::Get().TrianglesNamed()));
    const double pixels = static_cast<double>(Screen::Width()) * Screen::Height();
    _drawnAnew.Add(100 * (1 - Rendering::ReusedPixels() / pixels));
    _drawCalls.Add(Rendering::Measure().DrawCalls);
    ExcludeFromSceneChange();
  }

  void Print(const std::string& subject) const {
    Figure{subject + ": rasterised frame, median", Percentile(_wall, 0.5), "ms", FrameBudget}.Print();
    Figure{"  99th percentile", Percentile(_wall, 0.99), "ms", FrameBudget}.Print();
    Figure{"  CPU over all cores, median", Percentile(_work, 0.5), "ms"}.Print();
    // These two hardly depend on the machine: what of the screen changed and had to be drawn, and in how many calls.
    Figure{"  screen drawn anew, median", Percentile(_drawnAnew, 0.5), "%"}.Print();
    Figure{"  draw calls, median", Percentile(_drawCalls, 0.5), ""}.Print();
    // Which a software rasteriser transforms and sets up on the main thread, once for every call that names them.
    Figure{"  triangles named a frame, median", Percentile(_triangles, 0.5), ""}.Print();
  }

 private:
  Array<double> _wall;
  Array<double> _work;
  Array<double> _drawnAnew;
  Array<double> _drawCalls;
  Array<double> _triangles;
};

void BenchScreen(Driver& driver, const Step& step) {
  constexpr int Frames = 120;
  // A window has warmed its shaders up long before a player reaches a screen; a driver does it in the frames it draws.
  WarmUpAsTheLogosDo();
  RasterTimer timer;
  for (int frame = 0; frame < Frames; ++frame) timer.RunFrame(driver);
  timer.Print(step.Text(0));
  if (step.Count() < 2) return;
  if (step.Text(1) != "cpu") throw StepFailure("the second word may only be cpu");
  // Then as many frames as the screen's own work: what the game spends on it besides drawing.
  double frameStart = 0;
  const auto started = FrameLoop::Every(Phase::Input).Subscribe([&] { frameStart = ThreadTime(); });
  Array<double> cpu;
  Array<double> mainThread;
  for (int frame = 0; frame < Frames; ++frame) {
    driver.RunFrame();
    cpu.Add(ThreadTime() - frameStart);
    Rendering::Rasterize();
    mainThread.Add(ThreadTime() - frameStart);
    ExcludeFromSceneChange();
  }
  Figure{"  CPU a frame short of rasterising, median", Percentile(cpu, 0.5), "ms", 2}.Print();
  Figure{"  the main thread, rasterising too, median", Percentile(mainThread, 0.5), "ms", 2}.Print();
}

bool IsPlaying(LiveMainPresenter& live) {
  return live.GetNoteManager()->ChartRemainingTime() > -1 && !live.GetSoundManager()->IsFinished();
}

/// What a frame of the game took by the wall clock, less the driver's waits for work outside the main thread, and its
/// own CPU time.
struct FrameCost {
  double Wall = 0;
  double Cpu = 0;
};

FrameCost TimedFrame(Driver& driver) {
  const double wallStart = WallTime() - Driver::MillisecondsWaitedOutside();
  const double cpuStart = ThreadTime();
  driver.RunFrame();
  return {WallTime() - Driver::MillisecondsWaitedOutside() - wallStart, ThreadTime() - cpuStart};
}

/// The frames of a live's ending: the one in which its last note is judged and it keeps its finish on the device, the
/// one in which its song ends, which a player sees as the first of the finish animation, and those after it until the
/// finish has been sent and answered.
class LiveEndingCosts {
 public:
  explicit LiveEndingCosts(const LiveMainPresenter& live)
      : _live(live), _player(LoginSaveData::Instance()->PlayerId()) {
    if (KeptFinish::IsUnanswered(_player)) throw StepFailure("a finish of an earlier live is still kept");
  }

  /// What the game's own work took in a frame of the live just played, from its input on.
  FrameCost Frame() const { return {WallTime() - _wallStart, ThreadTime() - _cpuStart}; }
  /// After each frame of the song.
  void Note(FrameCost cost) {
    if (!_keeping && KeptFinish::IsUnanswered(_player)) _keeping = cost;
    if (!_ending && _live.GetSoundManager()->IsFinished()) _ending = cost;
  }

  void PlayOnAndPrint(Driver& driver) {
    constexpr int MostFrames = 60 * 60;
    for (int frame = 0; !_ending; ++frame) {
      if (frame == MostFrames) throw StepFailure("the live's song did not end");
      driver.RunFrame();
      Note(Frame());
    }
    if (!_keeping) throw StepFailure("the live kept no finish by its song's end");
    FrameCost most;
    for (int frame = 0; KeptFinish::IsUnanswered(_player); ++frame) {
      if (frame == MostFrames) throw StepFailure("the live's finish was not answered");
      const FrameCost cost = TimedFrame(driver);
      if (cost.Wall > most.Wall) most = cost;
    }
    // By the wall clock, since a frame that waits for the disk costs the player that wait; within the live's own
    // budget, as the notes' last effects and the finish animation play over a stage that still moves.
    Figure{"Last note: the game's own work in the frame that keeps the finish", _keeping->Wall, "ms", 2}.Print();
    Figure{"  of it, CPU", _keeping->Cpu, "ms"}.Print();
    Figure{"Song's end: the game's own work in its frame, the finish on the disk", _ending->Wall, "ms", 2}.Print();
    Figure{"  of it, CPU", _ending->Cpu, "ms"}.Print();
    Figure{"  the most in a frame after it, until the finish is answered", most.Wall, "ms"}.Print();
    Figure{"    of that, CPU", most.Cpu, "ms"}.Print();
  }

 private:
  const LiveMainPresenter& _live;
  const std::string _player;
  double _wallStart = WallTime();
  double _cpuStart = ThreadTime();
  // Without a sound card the mixer runs on this thread at the frame's start. In the game it has one of its own.
  const Disposable _frames{FrameLoop::Every(Phase::Input).Subscribe([this] {
    _wallStart = WallTime();
    _cpuStart = ThreadTime();
  })};
  std::optional<FrameCost> _keeping;
  std::optional<FrameCost> _ending;
};

void BenchLive(Driver& driver, const Step&) {
  const auto live = RunningLive(driver);
  LiveEndingCosts ending(*live);
  LivePerformer performer(live, 0);
  const int texturesBefore = TexturesMade();
  const double readsBefore = ReadCalls() + 1;
  Array<double> milliseconds;
  int drawCalls = 0;
  while (IsPlaying(*live)) {
    performer.PlayFrame();
    driver.RunFrame();
    const FrameCost cost = ending.Frame();
    drawCalls = std::max(drawCalls, Rendering::Measure().DrawCalls);
    milliseconds.Add(cost.Cpu);
    ending.Note(cost);
  }
  const double reads = ReadCalls() - readsBefore;
  Figure{"Live: CPU a frame short of rasterising, 99th percentile", Percentile(milliseconds, 0.99), "ms", 2}.Print();
  Figure{"  most draw calls", static_cast<double>(drawCalls), "", 60}.Print();
  Figure{"  textures made during the song", static_cast<double>(TexturesMade() - texturesBefore), "", 0}.Print();
  Figure{"  reads of files during the song", reads, "", 0}.Print();
  ending.PlayOnAndPrint(driver);
}

void BenchRasterisedLive(Driver& driver, const Step&) {
  constexpr int RasterisedEvery = 5;
  const auto live = RunningLive(driver);
  LivePerformer performer(live, 0);
  RasterTimer timer;
  while (IsPlaying(*live)) {
    performer.PlayFrame();
    if (Time::FrameCount() % RasterisedEvery == 0) {
      timer.RunFrame(driver);
    } else {
      driver.RunFrame();
    }
  }
  timer.Print("Live");
  Figure{"  peak memory", KernelCounter("/proc/self/status", "VmHWM:") / 1024, "MB", 500}.Print();
}

/// A draw's performance, from its scene's opening until its result begins to load, touched every second and a half as a
/// player would to go on; every fifth frame rasterised.
void BenchGacha(Driver& driver, const Step&) {
  constexpr int RasterisedEvery = 5;
  constexpr int TouchEvery = 90;
  constexpr int MostFrames = 60 * 240;
  constexpr int WarmUpFrames = 240;
  const Engine::Type* result = Engine::Type::Find("GachaResultPresenter");
  if (!result) throw StepFailure("there is no gacha result scene");
  driver.WaitOut([] { return Pumice::SceneManager::IsLoading() ? "the performance's scene is still loading" : ""; }, 60);
  // A player's device has drawn every frame since the title by now, so its drawing is set up and its shaders warm;
  // a drive has drawn none, and draws enough first.
  for (int frame = 0; frame < WarmUpFrames || !AreShadersWarm(); ++frame) Rendering::Rasterize();
  double frameStart = 0;
  const auto started = FrameLoop::Every(Phase::Input).Subscribe([&] { frameStart = ThreadTime(); });
  const int texturesBefore = TexturesMade();
  const double readsBefore = ReadCalls() + 1;
  RasterTimer timer;
  Array<double> cpu;
  for (int frame = 0; !Pumice::SceneManager::IsLoading() && !Pumice::SceneManager::IsCurrentScene(*result); ++frame) {
    if (frame == MostFrames) throw StepFailure("the performance did not end");
    if (frame % TouchEvery == 0) InputFeed::Press(0, Screen::Size() * 0.5f);
    if (frame % TouchEvery == 1) InputFeed::Release(0);
    if (frame % RasterisedEvery == 0) {
      timer.RunFrame(driver);
    } else {
      driver.RunFrame();
      cpu.Add(ThreadTime() - frameStart);
    }
  }
  const double reads = ReadCalls() - readsBefore;
  timer.Print("Gacha performance");
  Figure{"  CPU a frame short of rasterising, 99th percentile", Percentile(cpu, 0.99), "ms", 2}.Print();
  Figure{"  textures made during it", static_cast<double>(TexturesMade() - texturesBefore), "", 0}.Print();
  Figure{"  reads of files during it", reads, "", 0}.Print();
}

void BenchStart(Driver& driver, const Step&) {
  Rendering::Rasterize();
  const Step title = *Step::Parse("title");
  StepDefinition::Of(title).Run(driver, title);
  Rendering::Rasterize();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - driver.LaunchTime();
  Figure{"Start to title, less its animations", LoadingTime + taken.count(), "ms", 1000}.Print();
}

double Milliseconds(std::chrono::steady_clock::time_point time) {
  return std::chrono::duration<double, std::milli>(time.time_since_epoch()).count();
}

/// Times every scene change, up to the first picture of the new scene.
class SceneChangeTimer {
 public:
  explicit SceneChangeTimer(const Driver& driver) : _driver(driver) {}

  /// What happened since the last frame is none of the next change's.
  void Restart() { _frameStart = WallTime(); }

  void Print() const {
    if (_changes.IsEmpty()) throw StepFailure("no scene has changed");
    const auto slowestFirst = _changes.OrderBy([](const Change& change) { return -change.Work; });
    for (const char* lead = "Slowest scene change less its animations, to "; const Change& change : slowestFirst) {
      Figure{std::exchange(lead, "  to ") + change.Scene, change.Work, "ms", 100}.Print();
    }
    // What the player waits from the touch to the new scene's first picture: its animations take their time, and no
    // frame is shorter than the display's.
    const Change longest = _changes.OrderBy([](const Change& change) { return -change.Waited; }).First();
    Figure{"  with its animations at 60 fps, longest to " + longest.Scene, longest.Waited, "ms"}.Print();
  }

 private:
  /// A frame that awaits nothing and is over this soon has only moved an animation on.
  static constexpr double LongestAnimationFrame = 2;

  struct Change {
    double Work = 0;
    double Waited = 0;
    std::string Scene;
  };

  void EndFrame() {
    const bool wasChanging = std::exchange(_isChanging, SceneManager::IsLoading());
    if (wasChanging && !_isChanging) Rendering::Rasterize();
    const double frame = WallTime() - std::max(_frameStart, Milliseconds(_driver.FrameBegan()));
    if (!wasChanging) _taken = _waited = 0;
    if (_awaitsOutside || frame > LongestAnimationFrame) _taken += frame;
    _waited += std::max(frame, FrameBudget);
    if (wasChanging && !_isChanging) _changes.Add({_taken, _waited, SceneManager::CurrentScene()->GetType().Name()});
    _awaitsOutside = MainThread::IsExpectingPost();
    _frameStart = WallTime();
  }

  const Driver& _driver;
  const Disposable _frames{FrameLoop::Every(Phase::EndOfFrame).Subscribe([this] { EndFrame(); })};
  double _frameStart = WallTime();
  double _taken = 0;
  /// The same change's frames whole, each at least as long as the display's.
  double _waited = 0;
  bool _isChanging = false;
  bool _awaitsOutside = false;
  Array<Change> _changes;
};

std::optional<SceneChangeTimer> changeTimer;

void ExcludeFromSceneChange() {
  if (changeTimer) changeTimer->Restart();
}

void BenchChanges(Driver& driver, const Step& step) {
  if (step.Text(0) == "begin") {
    WarmUpAsTheLogosDo();
    changeTimer.emplace(driver);
    return;
  }
  if (!changeTimer) throw StepFailure("the timing has not begun");
  changeTimer->Print();
  changeTimer.reset();
}

/// The longest frame, rasterised as a window shows it, from `begin` to `end`.
class LongestFrame {
 public:
  double Longest = 0;
  /// Of the longest frame, what the rasteriser took; the rest is the game's.
  double LongestRasterising = 0;
  /// The most that the game's own work took in any frame, rasterising aside, and that frame's length.
  double LongestWork = 0;
  double LongestWorkFrame = 0;
  /// Every frame's length, for what an ordinary one takes on a machine that others share.
  Array<double> Frames;
  /// What every frame cost the processor over all cores, which hardly depends on what else the machine does.
  Array<double> Work;
  /// What every frame's draw calls may have shaded and what they copied, in pixels: a figure that the load leaves alone.
  Array<double> Shaded;
  Array<double> Copied;
  /// To tell what the span made and read: a screen that loaded all it shows before makes and reads nothing.
  const int TexturesBefore = TexturesMade();
  /// Less the read that takes this count, which the next count includes.
  const double ReadsBefore = ReadCalls() + 1;

 private:
  void EndFrame() {
    const double rasterStart = WallTime();
    Rendering::Rasterize();
    const double length = FrameTime() - _frameStart;
    Frames.Add(length);
    Shaded.Add(static_cast<double>(GraphicsDevice::Get().PixelsShaded()));
    Copied.Add(static_cast<double>(GraphicsDevice::Get().PixelsCopied()));
    const double rasterising = WallTime() - rasterStart;
    if (length > Longest) {
      Longest = length;
      LongestRasterising = rasterising;
    }
    if (length - rasterising > LongestWork) {
      LongestWork = length - rasterising;
      LongestWorkFrame = length;
    }
    _frameStart = FrameTime();
    const double work = ProcessTime();
    Work.Add(work - _workStart);
    _workStart = work;
  }

  /// The wall clock less the driver's waits for work outside the main thread, which a window's frames do not make.
  static double FrameTime() { return WallTime() - Driver::MillisecondsWaitedOutside(); }

  const Disposable _frames{FrameLoop::Every(Phase::EndOfFrame).Subscribe([this] { EndFrame(); })};
  double _frameStart = FrameTime();
  double _workStart = ProcessTime();
};

std::optional<LongestFrame> longestFrame;

void BenchFrames(Driver&, const Step& step) {
  if (step.Text(0) == "begin") {
    // A driver draws nothing until asked, so the first frames it draws upload every picture loaded since the last one
    // and compile the shaders. A window did that while the screen showed: not this span's.
    WarmUpAsTheLogosDo();
    longestFrame.emplace();
    return;
  }
  if (!longestFrame) throw StepFailure("the timing has not begun");
  Figure{step.Count() > 1 ? step.Text(1) : std::string("Longest frame"), longestFrame->Longest, "ms",
         step.NumberOption("budget", 100)}
      .Print();
  Figure{"  of it, rasterising", longestFrame->LongestRasterising, "ms"}.Print();
  Figure{"  the most of the game's own work in a frame", longestFrame->LongestWork, "ms"}.Print();
  Figure{"    that frame, whole", longestFrame->LongestWorkFrame, "ms"}.Print();
  if (longestFrame->Frames.Any()) {
    Figure{"  the median frame", Percentile(longestFrame->Frames, 0.5), "ms"}.Print();
    Figure{"  CPU over all cores a frame, median", Percentile(longestFrame->Work, 0.5), "ms"}.Print();
    Figure{"  pixels shaded a frame, median", Percentile(longestFrame->Shaded, 0.5), ""}.Print();
    Figure{"  pixels shaded a frame, most", Percentile(longestFrame->Shaded, 1.0), ""}.Print();
    Figure{"  pixels shaded in all", longestFrame->Shaded.Sum(), ""}.Print();
    Figure{"  pixels copied a frame, median", Percentile(longestFrame->Copied, 0.5), ""}.Print();
  }
  Figure{"  textures made", static_cast<double>(TexturesMade() - longestFrame->TexturesBefore), "", 0}.Print();
  Figure{"  reads of files", ReadCalls() - longestFrame->ReadsBefore, "", 0}.Print();
  longestFrame.reset();
}

const StepDefinition benchFrames("bench-frames begin|end [NAME] [budget=MS]",
                                 "prints the longest frame between the two, each rasterised, beside its budget "
                                 "(100 ms unless given)",
                                 &BenchFrames);
const StepDefinition benchStart("bench-start", "as the first step of a launch, prints how long the title takes",
                                &BenchStart);
const StepDefinition benchScreen("bench-screen NAME [cpu]",
                                 "rasterises two seconds and prints what a frame costs; with cpu, also two seconds of "
                                 "what the game spends a frame besides drawing",
                                 &BenchScreen);
const StepDefinition benchChanges("bench-changes begin|end", "prints how long the scene changes between the two took",
                                  &BenchChanges);
const StepDefinition benchGacha("bench-gacha", "plays the draw's performance that has opened to its result, and prints "
                                "what its frames cost", &BenchGacha);
const StepDefinition benchLive("bench-live [rasterise]",
                               "performs the running live and prints what its frames cost; without rasterise, plays "
                               "on through its song's end until its finish is answered, and prints what that cost",
                               [](Driver& driver, const Step& step) {
                                 (step.Count() > 0 ? BenchRasterisedLive : BenchLive)(driver, step);
                               });

}  // namespace
}  // namespace Tools
