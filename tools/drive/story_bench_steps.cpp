#include <ctime>

#include "engine/async/frame_loop.h"
#include "engine/core/numbers.h"
#include "tools/bench/figure.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// From the tap to the first line of the story.
constexpr double FirstLineBudget = 300;
constexpr double StoryFrameBudget = 2;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Taps what starts a story, times until its first line shows, then what the story's frames cost the CPU while it
/// types and waits.
void BenchStory(Driver& driver, const Step& step) {
  const Target start = Target::Of(step, 0);
  const Target firstLine = Target::Of(step, 1);
  driver.Tap(driver.Reach(start));
  const double tapped = Milliseconds(CLOCK_MONOTONIC);
  driver.WaitOut([&] { return ScreenView().Find(firstLine).IsEmpty() ? firstLine.Describe() + " is not shown" : ""; },
                 30);
  Figure{"Story: tap to its first line, files on disk", Milliseconds(CLOCK_MONOTONIC) - tapped, "ms", FirstLineBudget}
      .Print();

  // Without a sound card the mixer runs on this thread at the frame's start. In the game it has one of its own.
  double frameStart = 0;
  const auto mixed =
      FrameLoop::Every(Phase::Input).Subscribe([&] { frameStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID); });
  Array<double> work;
  for (int frame = 0; frame < 120; ++frame) {
    driver.RunFrame();
    work.Add(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - frameStart);
  }
  const auto ordered = work.Order();
  Figure{"  a story frame's CPU short of rasterising, 99th percentile", ordered[FloorToInt(0.99 * (work.Count() - 1))],
         "ms", StoryFrameBudget}
      .Print();
}

const StepDefinition benchStory("bench-story START FIRSTLINE",
                                "taps START and prints how long until FIRSTLINE shows, then what a story frame costs",
                                &BenchStory);

}  // namespace
}  // namespace Tools
