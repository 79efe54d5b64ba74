/*
 * Times a screen full of themed controls in two ways: as whole frames in which nothing changes,
 * and as the layout that follows a change to one text. Both benchmarks build the same grid first
 * and unload it at the end, so that the next run starts without it.
 */
#include <benchmark/benchmark.h>

#include "engine/async/frame_loop.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace Engine {
namespace {

/// A grid of 125 cells of the theme's controls, eight elements to a cell, all on the screen.
Ref<GameObject> ShowThousandControls() {
  std::string xml = R"(<Template><Canvas><Backdrop/><Scroll><Grid columns="7" gap="4">)";
  for (int cell = 0; cell < 125; ++cell) {
    xml += R"(<Row style="raised" height="56" gap="8" padding="4"><Column grow="1"><Text style="caption" text="楽曲"/>
              <Gauge value="0.5"/></Column><Button style="primary small" height="48" icon="check" text="OK"/></Row>)";
  }
  const auto root = Instantiate(Resources::Build(xml + "</Grid></Scroll></Canvas></Template>"));
  // Runs the first frame here, so that the work of showing the new screen stays out of the timed
  // loops.
  FrameLoop::Step();
  return root;
}

void StillScreenOf1000LaidOutElements(benchmark::State& state) {
  ShowThousandControls();
  FrameStatistics frame = Rendering::Measure();
  for (auto _ : state) {
    FrameLoop::Step();
    frame = Rendering::Measure();
  }
  state.counters["draw calls"] = frame.DrawCalls;
  Scene::UnloadAll();
}
BENCHMARK(StillScreenOf1000LaidOutElements)->Unit(benchmark::kMillisecond);

void RelayoutAfterATextChangeAmong1000Elements(benchmark::State& state) {
  const auto text = ShowThousandControls()->GetComponentInChildren<Text>();
  int count = 0;
  for (auto _ : state) {
    // The count makes each text differ from the last, so no iteration sets what is already shown.
    text->SetText(std::to_string(++count));
    // Flushes the layout directly instead of stepping a frame, which keeps the rest of a frame's
    // work out of the figure.
    Layout::Flush();
  }
  Scene::UnloadAll();
}
BENCHMARK(RelayoutAfterATextChangeAmong1000Elements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
