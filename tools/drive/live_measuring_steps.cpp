#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

#include "engine/async/frame_loop.h"
#include "engine/async/time.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/output_analyzer.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/render/rendering.h"
#include "game/live/notes/note_manager.h"
#include "game/live/sound/sound_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/live_performer.h"
#include "tools/drive/running_live.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

constexpr int SamplesPerMillisecond = AudioSampleRate / 1000;

/// How much louder each millisecond of the output is than those before it, with the live's clock beside it.
class OnsetRecorder {
 public:
  /// Call after each frame.
  void Record(float clock) {
    _analyzer->CapturePcm(SamplesPerMillisecond, [this](auto left, auto) {
      float energy = 0;
      for (size_t i = 1; i < left.size(); ++i) energy += std::abs(left[i] - left[i - 1]);
      _energies.Add(energy);
    });
    _marks.Add({clock, _energies.Count()});
  }

  /// The rise of the sound `lag` milliseconds after the clock showed `time`; 0 outside the recording.
  float OnsetAt(float time, int lag) const {
    constexpr int Width = 4;
    const int mark = _marks.FindIndex([time](const auto& entry) { return entry.first >= time; });
    if (mark <= 0) return 0;
    const int at = _marks[mark].second - RoundToInt((_marks[mark].first - time) * 1000) + lag;
    return _energies.Slice(at, Width).Sum() - _energies.Slice(at - Width, Width).Sum();
  }

 private:
  Ref<OutputAnalyzer> _analyzer = New<OutputAnalyzer>();
  Array<float> _energies;
  /// The clock, and the milliseconds that had been heard by then.
  Array<std::pair<float, int>> _marks;
};

/// Notes stand on the music's attacks, so the lag at which the attacks add up best is how far the two are apart.
void ExpectInSync(Driver& driver, const Step& step) {
  constexpr int WidestLag = 90;
  const auto live = RunningLive(driver);
  const auto sound = live->GetSoundManager();
  if (const double stall = step.NumberOption("stall", 0); stall > 0) FrameLoop::Step(static_cast<float>(stall / 1000));

  Array<float> arrivals;
  OnsetRecorder recorder;
  for (const double end = sound->Time() + step.Number(0); sound->Time() < end && !sound->IsFinished();) {
    driver.RunFrame();
    recorder.Record(sound->Time());
    for (const auto& note : live->GetNoteManager()->DisplayNotes()) {
      if (note->IsPassedJustTime() && !arrivals.Contains(note->Time())) arrivals.Add(note->Time());
    }
  }
  if (arrivals.IsEmpty()) throw StepFailure("no note arrived");
  const int lag = Range(-WidestLag, 2 * WidestLag + 1).MaxBy([&](int candidate) {
    return arrivals.Sum([&](float time) { return recorder.OnsetAt(time, candidate); });
  });
  const std::string finding = Format("the sound comes {0} ms after the notes", lag);
  if (std::abs(lag) > step.NumberOption("within", 10)) throw StepFailure(finding);
  std::cout << finding << std::endl;
}

double CpuMilliseconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The read calls that this thread has made, including one for each call of this.
long ReadCalls() {
  std::ifstream counters("/proc/thread-self/io");
  long count = 0;
  for (std::string name; counters >> name >> count && name != "syscr:";) {
  }
  return count;
}

double Percentile(const Array<double>& values, double share) {
  return values.Order()[FloorToInt(share * (values.Count() - 1))];
}

void Benchmark(Driver& driver, const Step& step) {
  constexpr int RasterisedEvery = 10;
  const bool rasterises = step.Count() > 0;
  const auto live = RunningLive(driver);
  if (rasterises) Rendering::Capture();
  LivePerformer performer(live, 0);

  // Without a sound card the mixer runs on this thread at the frame's start. In the game it has one of its own.
  double frameStart = 0;
  const auto mixed = FrameLoop::Every(Phase::Input).Subscribe([&] { frameStart = CpuMilliseconds(); });
  const int texturesBefore = TexturesMade();
  const long readsBefore = ReadCalls() + 1;
  Array<double> milliseconds;
  Array<double> rasterWork;
  int drawCalls = 0;
  while (live->GetNoteManager()->ChartRemainingTime() > -1 && !live->GetSoundManager()->IsFinished()) {
    performer.PlayFrame();
    const auto wallStart = std::chrono::steady_clock::now();
    driver.RunFrame();
    if (rasterises) {
      if (Time::FrameCount() % RasterisedEvery != 0) continue;
      const double workStart = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
      Rendering::Capture();
      rasterWork.Add(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - workStart);
      milliseconds.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    } else {
      drawCalls = std::max(drawCalls, Rendering::Measure().DrawCalls);
      milliseconds.Add(CpuMilliseconds() - frameStart);
    }
  }

  std::cout << Format("live, {0} frames, {1}: median {2:0.00} ms, 99th percentile {3:0.00} ms, worst {4:0.00} ms\n",
                      milliseconds.Count(), rasterises ? "rasterised and read back" : "CPU",
                      Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.99), milliseconds.Max());
  if (rasterises) {
    // Unlike the wall clock, this does not depend on what else the machine is doing.
    std::cout << Format("live, rasterising over all cores: median {0:0.0} ms of CPU, 99th percentile {1:0.0} ms\n",
                        Percentile(rasterWork, 0.5), Percentile(rasterWork, 0.99));
    return;
  }
  std::cout << Format("live, at most {0} draw calls, {1} textures made, {2} reads of files\n", drawCalls,
                      TexturesMade() - texturesBefore, ReadCalls() - readsBefore);
}

const StepDefinition inSync("in-sync SECONDS [stall=MS] [within=MS]",
                            "after a stalled frame, if any, the live's notes arrive as its sound is heard",
                            &ExpectInSync);
const StepDefinition benchLive("bench-live [rasterise]", "performs the running live and prints what its frames cost",
                               &Benchmark);

}  // namespace
}  // namespace Tools
