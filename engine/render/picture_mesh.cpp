/*
 * Lays out sprites with fixed borders and cuts finished meshes down to a partial fill. AddSliced
 * places up to nine quads from matching lines in the rectangle and the texture. ApplyFill runs
 * after a mesh is built and cuts it along straight lines, so it does not matter how the triangles
 * were made.
 */
#include "engine/render/picture_mesh.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

Vector2 DirectionOf(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }

/// Where the four lines of a sliced sprite lie along one axis.
std::array<float, 4> SliceLines(float start, float length, float firstBorder, float lastBorder) {
  // Borders of 20 and 40 in a length of 30 shrink by half, giving lines at 0, 10, 10 and 30. The
  // middle cell is then empty and AddSliced skips it.
  const float shrink = firstBorder + lastBorder > length ? length / (firstBorder + lastBorder) : 1;
  return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

float StartAngleOf(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: return 270;
    default: return 90;
  }
}

/// Appends what lies counter-clockwise between two angles at most half a turn apart.
void AppendWedge(Mesh& mesh, const Mesh& source, Vector2 center, float from, float to) {
  // Each cut keeps one side of a line through the centre. From 0 to 90 degrees, the normals point
  // up and right, which leaves the upper right quarter. Beyond half a turn the two sides would
  // overlap in less than the wedge.
  Mesh half;
  half.AppendClipped(source, center, DirectionOf(from + 90));
  mesh.AppendClipped(half, center, DirectionOf(to - 90));
}

}  // namespace

void AddSliced(Mesh& mesh, Rect rect, Color color, const Sprite& sprite) {
  if (rect.IsEmpty()) return;
  // Converts the border to the rectangle's units: at twice the default pixels per unit, a border
  // of 10 covers 5. The texture lines below use the unscaled border, as a share of the texture's
  // size.
  const Vector4 border = sprite.Border * (Sprite::DefaultPixelsPerUnit / sprite.PixelsPerUnit);
  const Vector2 size = sprite.Texture->Size();
  const Rect uv = sprite.Uv();
  const auto xs = SliceLines(rect.x, rect.width, border.x, border.z);
  const auto ys = SliceLines(rect.y, rect.height, border.y, border.w);
  const auto us = SliceLines(uv.x, uv.width, sprite.Border.x / size.x, sprite.Border.z / size.x);
  const auto vs = SliceLines(uv.y, uv.height, sprite.Border.y / size.y, sprite.Border.w / size.y);

  mesh.Begin(Shading::Picture, sprite.Texture);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell = Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      if (cell.IsEmpty()) continue;
      mesh.AddQuad(cell, ToColor32(color), Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
    }
  }
}

Rect FilledPart(Rect rect, FillMethod method, FillOrigin origin, float amount) {
  Rect part = rect;
  if (method == FillMethod::Horizontal) part.width *= Clamp01(amount);
  if (method == FillMethod::Vertical) part.height *= Clamp01(amount);
  // A fill from the far end moves its start: a quarter of a width of 100 from the right is 25 wide
  // and begins at 75. An origin on the other axis shifts by zero.
  if (origin == FillOrigin::Right) part.x += rect.width - part.width;
  if (origin == FillOrigin::Top) part.y += rect.height - part.height;
  return part;
}

void ApplyFill(Mesh& mesh, Rect rect, FillMethod method, FillOrigin origin, bool clockwise, float amount) {
  if (method == FillMethod::None || amount >= 1) return;
  const Mesh whole = mesh;
  mesh.Clear();
  // Written this way round so that NaN also leaves the mesh empty.
  if (!(amount > 0)) return;

  if (method == FillMethod::Radial) {
    // A clockwise quarter from the top runs from 0 to 90 degrees. Two wedges of half the sweep
    // each stay within AppendWedge's limit of half a turn, as with 135 degrees each for three
    // quarters.
    const float sweep = amount * 360;
    const float from = StartAngleOf(origin) - (clockwise ? sweep : 0);
    AppendWedge(mesh, whole, rect.Center(), from, from + sweep / 2);
    AppendWedge(mesh, whole, rect.Center(), from + sweep / 2, from + sweep);
    return;
  }
  const Rect part = FilledPart(rect, method, origin, amount);
  const bool isHorizontal = method == FillMethod::Horizontal;
  const Vector2 growth = isHorizontal ? Vector2::Right : Vector2::Up;
  // Only the moving edge of the fill is cut, so anything that reaches past the rectangle at its
  // origin stays.
  if (origin == (isHorizontal ? FillOrigin::Right : FillOrigin::Top)) {
    mesh.AppendClipped(whole, part.Min(), growth);
  } else {
    mesh.AppendClipped(whole, part.Max(), -growth);
  }
}

}  // namespace Engine
