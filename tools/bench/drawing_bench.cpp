/*
 * Measures a screen of 200 cells in two ways: stepping frames while nothing changes, and capturing
 * the picture. Both benchmarks build the same scene through ShowThousandElements before timing and
 * unload it afterwards, so that the next one doesn't draw it too.
 */
#include <benchmark/benchmark.h>

#include "engine/async/frame_loop.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr int CellCount = 200;
constexpr int PictureCount = 8;

/// Five elements to a cell, all of them on the screen.
void ShowThousandElements() {
  std::string xml = R"(<Template><Canvas><Image color="#1A1450" gradient="#0B0D1F" gradientAngle="-90"/>)";
  for (int cell = 0; cell < CellCount; ++cell) {
    // Ten cells to a row, 192 apart, with rows 54 apart going down. The division comes first, so
    // cell 37 is at x 1344 and y -162.
    xml +=
        R"(<Image anchor="top-left" size="184 48" radius="12" color="#171A36" outline="2" outlineColor="#3A4079" x=")" +
        std::to_string(cell % 10 * 192) + R"(" y=")" + std::to_string(cell / 10 * -54) + R"(">
      <RawImage anchor="left" size="40" x="4" radius="8"/>
      <Text anchor="top-right" size="132 30" fontSize="22" text="楽曲 )" +
        std::to_string(cell) + R"("/>
      <Image anchor="bottom-right" size="128 8" x="-8" y="6" radius="4" color="#0B0D1F">
        <Image radius="4" color="#FF3E9A" gradient="#9B4BFF" fillAmount="0.6"/>
      </Image>
    </Image>)";
  }
  const auto root = Instantiate(Resources::Build(xml + "</Canvas></Template>"));

  Array<Ref<Texture>> pictures;
  while (pictures.Count() < PictureCount) pictures.Add(New<Texture>(64, 64));
  // The textures are dealt out in turn, so the 200 cells share 8 of them, 25 cells to each.
  for (int index = 0; const auto& image : root->GetComponentsInChildren<RawImage>()) {
    image->SetTexture(pictures[index++ % PictureCount]);
  }
  // Runs the new scene's first frame here, outside the timed loops.
  FrameLoop::Step();
}

void StillScreenOf1000Elements(benchmark::State& state) {
  ShowThousandElements();
  // Overwritten in each iteration, so the counters show the last frame's numbers and not a sum.
  FrameStatistics frame = Rendering::Measure();
  for (auto _ : state) {
    FrameLoop::Step();
    frame = Rendering::Measure();
  }
  state.counters["draw calls"] = frame.DrawCalls;
  state.counters["vertices"] = frame.Vertices;
  Scene::UnloadAll();
}
BENCHMARK(StillScreenOf1000Elements)->Unit(benchmark::kMillisecond);

void RasterizeAndReadBack1000Elements(benchmark::State& state) {
  ShowThousandElements();
  // One capture ahead of the loop keeps first-use work out of the timing.
  Rendering::Capture();
  for (auto _ : state) benchmark::DoNotOptimize(Rendering::Capture());
  Scene::UnloadAll();
}
// Wall time is what counts here, and CPU time is taken over the whole process, so work on other
// threads shows up as well.
BENCHMARK(RasterizeAndReadBack1000Elements)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace Engine
