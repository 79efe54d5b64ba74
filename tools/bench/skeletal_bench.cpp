/*
 * Times the animation work of thirty skeletal figures in a frame. FortyBoneFigure writes a
 * skeleton as JSON text and reads it against a tiny atlas; the figures share that data, but each
 * has its own skeleton and animation state. An iteration advances each state, applies it to its
 * skeleton, updates the world transforms and builds the mesh, in that order, since each step works
 * on what the one before it left.
 */
#include <benchmark/benchmark.h>

#include "engine/skeletal/skeleton_json.h"
#include "engine/skeletal/skeleton_renderer.h"

namespace Engine::Skeletal {
namespace {

constexpr int FigureCount = 30;
constexpr int BoneCount = 40;

/// A figure of 40 bones in four limbs of ten, each bone with a picture that swings.
Ref<SkeletonData> FortyBoneFigure() {
  std::string bones = R"([{"name": "b0"})";
  std::string slots = "[";
  std::string attachments = "{";
  std::string moves = "{";
  for (int bone = 1; bone < BoneCount; ++bone) {
    const std::string name = "b" + std::to_string(bone);
    // Bones 1, 11, 21 and 31 hang from the root, and each other bone from the one before it. The
    // root counts among the 40, so the last chain runs from b31 to b39.
    const std::string parent = bone % 10 == 1 ? "b0" : "b" + std::to_string(bone - 1);
    // The first bone of a limb is turned by 9, 99, 189 or 279 degrees, so the limbs stand a
    // quarter turn apart.
    bones += R"(, {"name": ")" + name + R"(", "parent": ")" + parent + R"(", "x": 6, "rotation": )" +
             std::to_string(bone % 10 == 1 ? bone * 9 : 4) + "}";
    slots += R"({"name": ")" + name + R"(", "bone": ")" + name + R"(", "attachment": "piece"},)";
    attachments += '"' + name + R"(": {"piece": {"width": 8, "height": 4}},)";
    moves += '"' + name + R"(": {"rotate": [{"time": 0, "angle": -8, "curve": "smooth"}, {"time": 0.5, "angle": 8,
      "curve": "smooth"}, {"time": 1, "angle": -8}], "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1,
      "y": 1}]},)";
  }
  const std::string text = R"({"bones": )" + bones + R"(], "slots": )" + slots + R"(], "skins": [{"name": "default",
    "attachments": )" + attachments +
                           R"(}}], "animations": {"walk": {"bones": )" + moves + "}}}}";
  const auto atlas = Atlas::Parse("\npage.png\nsize: 16,16\npiece\n  xy: 0,0\n  size: 8,4\n", nullptr);
  return SkeletonJson({atlas}, 1).ReadSkeletonData(text);
}

/// What one frame costs the processor for the figures of a town: their animations, poses and meshes.
void ThirtyFiguresOfFortyBones(benchmark::State& state) {
  const auto data = FortyBoneFigure();
  std::vector<Ref<Skeleton>> skeletons;
  std::vector<Ref<AnimationState>> states;
  for (int figure = 0; figure < FigureCount; ++figure) {
    skeletons.push_back(New<Skeleton>(data));
    states.push_back(New<AnimationState>(data));
    states.back()->SetAnimation(0, "walk", true);
    // Offsets from 0 to 0.87 seconds spread the figures over the one-second walk, so that they are
    // not all in the same pose.
    states.back()->Update(0.03f * static_cast<float>(figure));
  }
  Mesh mesh;
  for (auto _ : state) {
    for (int figure = 0; figure < FigureCount; ++figure) {
      states[figure]->Update(1.f / 60);
      states[figure]->Apply(*skeletons[figure]);
      skeletons[figure]->UpdateWorldTransform();
      mesh.Clear();
      AddSkeletonMesh(mesh, *skeletons[figure], Color::White);
    }
    benchmark::DoNotOptimize(mesh.Vertices.data());
  }
  // Counts the bones of one figure, not of all thirty.
  state.counters["bones"] = static_cast<double>(data->Bones.size());
}
BENCHMARK(ThirtyFiguresOfFortyBones)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine::Skeletal
