/*
 * Times one frame of a scrolling list, laid out either as rows or as columns. The two list
 * components share one number-showing cell, and ScrollingList builds whichever of them it is given
 * by name into a canvas. It fills the list and jumps to the middle before the timing starts; each
 * iteration then sets the velocity, steps the frame loop and measures the drawing.
 */
#include <benchmark/benchmark.h>

#include "engine/async/frame_loop.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_rect.h"
#include "pumice/list/horizontal_grid_list_manager.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Pumice {
namespace {

class BenchCell : public ListItemViewBase<int> {
  COMPONENT(BenchCell, ListItemViewBase);
  void UpdateData(const int& item) override { _label->SetText(std::to_string(item)); }
  Ref<Text> _label;
};
REGISTER(BenchCell, _label);

class BenchRows : public VerticalGridListManager<BenchCell, int> {
  COMPONENT(BenchRows, VerticalGridListManager);
};
REGISTER(BenchRows);

class BenchColumns : public HorizontalGridListManager<BenchCell, int> {
  COMPONENT(BenchColumns, HorizontalGridListManager);
};
REGISTER(BenchColumns);

/// An iteration is one frame, without rasterising, of a list that runs to and fro over 2000 units of its middle.
void ScrollingList(benchmark::State& state, const std::string& component, Vector2 forwards) {
  const auto root =
      Instantiate(Resources::Build(R"(<Template><Canvas><Scroll size="720" component=")" + component + R"(">
      <Image component="BenchCell" size="160" radius="16"><Text id="_label"/></Image></Scroll></Canvas></Template>)"));
  const auto list = root->GetComponentInChildren<ListManager<BenchCell, int>>();
  const auto count = static_cast<int>(state.range(0));
  list->SetList(Range(10'000, count));
  list->ScrollTo(count / 2 - 24, {.Mode = ScrollSnapMode::TopLeft});
  for (int frame = 0; auto _ : state) {
    // At 60 frames a second, 40 frames at 3000 units a second make the 2000 units: frames 0 to 39
    // run forwards, 40 to 79 back, and so on.
    list->GetScrollRect()->SetVelocity(forwards * (frame++ / 40 % 2 == 0 ? 3000 : -3000));
    FrameLoop::Step();
    benchmark::DoNotOptimize(Rendering::Measure());
  }
  // The library may call this function several times, so each call takes its scene down before the
  // next one builds its own.
  Engine::Scene::UnloadAll();
}
BENCHMARK_CAPTURE(ScrollingList, rows, "BenchRows", Vector2(0, 1))
    ->Arg(100)
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScrollingList, columns, "BenchColumns", Vector2(-1, 0))
    ->Arg(100)
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Pumice
