/*
 * Draws the values as a filled polygon around the centre of the rectangle and animates them from
 * one set to another. Each step of the animation changes `_values` and marks the vertices dirty,
 * so that `FillMesh` builds the shape again from the current values.
 */
#include "game/ui/card/radar_chart.h"

#include <cmath>
#include <numbers>

#include "pumice/helpers/task_helper.h"

namespace Game {

namespace {

constexpr float RimWidth = 2;

}  // namespace

REGISTER(RadarChart, _values);

Task<> RadarChart::AnimateAsync(Array<float> newValues, float seconds) {
  const Array<float> start = _values;
  const auto step = [&](float progress) {
    for (int axis = 0; axis < _values.Count(); ++axis) {
      // Interpolates from the values at the start, not from the last step: 0.2 to 0.8 is 0.5 at
      // half progress. An axis without a new value goes to 0.
      _values[axis] = std::lerp(start[axis], newValues.ElementAtOrDefault(axis), Clamp01(progress));
    }
    SetVerticesDirty();
  };
  co_await Pumice::SetIntervalAsync(seconds, step, _animation.Token());
}

void RadarChart::FillMesh(Mesh& mesh) {
  const Rect uv = ShownUv();
  const Color32 color = ToColor32(GetColor());
  const Vector2 reach = Area().Size() / 2;
  const int count = _values.Count();

  mesh.Begin(Shading::Picture, ShownTexture());
  mesh.AddVertex({.Color = color, .Uv = {(uv.Min().x + uv.Max().x) / 2, uv.Min().y}});
  for (int axis = 0; axis < count; ++axis) {
    const float angle = static_cast<float>(axis) * 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    const Vector2 corner = Vector2(std::sin(angle), std::cos(angle)) * reach * _values[axis];
    mesh.AddVertex({.Position = {corner.x, corner.y, 0},
                    .Color = color,
                    .Uv = {axis % 2 == 0 ? uv.Min().x : uv.Max().x, uv.Max().y}});
    // Vertex 0 is the centre and the corner of an axis is `axis + 1`. The remainder closes the
    // shape: with three values the last triangle is 0, 3, 1.
    mesh.AddTriangle(0, static_cast<uint32_t>(axis + 1), static_cast<uint32_t>((axis + 1) % count + 1));
  }

  // A thin rim that fades out smooths the edges.
  const auto faded = [](Vertex corner) {
    corner.Position += corner.Position.Normalized() * RimWidth;
    corner.Color.a = 0;
    return corner;
  };
  for (int axis = 0; axis < count; ++axis) {
    // Both corners are taken by value, because `AddQuad` adds to the mesh they are read from.
    const Vertex from = mesh.Vertices[static_cast<size_t>(axis + 1)];
    const Vertex to = mesh.Vertices[static_cast<size_t>((axis + 1) % count + 1)];
    mesh.AddQuad(from, faded(from), faded(to), to);
  }
}

}  // namespace Game
