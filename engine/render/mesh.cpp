/*
 * Collects vertices and triangle indices, split into sections that each have one shading and one
 * texture. The Add methods for shapes, polygons and glyphs call Begin first, then append corners
 * that carry the shader's distances and style along with their position. Shapes and polygons reach
 * past their true outline to leave room for the smoothed edge, while Uv1 and Parameters still
 * describe the true one. AppendClipped copies another mesh section by section, keeping what lies
 * on one side of a line.
 */
#include "engine/render/mesh.h"

#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Room around a shape for its smoothed edge, which is half a pixel wide at the smallest scale that we draw at.
constexpr float EdgeMargin = 1.5f;

// Parameters and softness come from `from` unblended, so both ends should belong to the same
// shape.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
  return {.Position = Lerp(from.Position, to.Position, t),
          .Color = ToColor32(Lerp(from.Color, to.Color, t)),
          .Uv = Lerp(from.Uv, to.Uv, t),
          .Uv1 = Lerp(from.Uv1, to.Uv1, t),
          .Parameters = from.Parameters,
          .OutlineColor = ToColor32(Lerp(from.OutlineColor, to.OutlineColor, t)),
          .Softness = from.Softness};
}

}  // namespace

void Mesh::Clear() {
  Vertices.clear();
  Indices.clear();
  _sections.clear();
}

// Has to come before the vertices it is meant for, because a new section starts at the current
// ends of both lists. Asking again for the current shading and texture continues the section.
void Mesh::Begin(Shading shading, const Ref<Texture>& texture) {
  if (_sections.empty()) _sections.emplace_back();
  if (_sections.back().Shading == shading && _sections.back().Texture == texture) return;
  // A section that never received a vertex is replaced, so switching twice in a row leaves no
  // empty section behind.
  if (_sections.back().FirstVertex == Vertices.size()) _sections.pop_back();
  _sections.push_back(
      {shading, texture, static_cast<uint32_t>(Vertices.size()), static_cast<uint32_t>(Indices.size())});
}

std::span<const Mesh::Section> Mesh::Sections() const {
  // Vertices added without Begin still count as one section with default settings. It is static
  // because the returned span points to it.
  static const Section whole;
  return _sections.empty() ? std::span(&whole, 1) : std::span(_sections);
}

uint32_t Mesh::AddVertex(const Vertex& vertex) {
  Vertices.push_back(vertex);
  return static_cast<uint32_t>(Vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<uint32_t>(Vertices.size());
  Vertices.insert(Vertices.end(), {a, b, c, d});
  Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

// The span points into Vertices and holds only until more vertices are added.
std::span<Vertex, 4> Mesh::AddQuad(Rect rect, Color32 color, Rect uv) {
  const auto corner = [&](Vector2 at) { return Vertex{ToVector3(rect.PointAt(at)), color, uv.PointAt(at)}; };
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  return std::span(Vertices).last<4>();
}

void Mesh::AddShape(Rect rect, const ShapeStyle& style, const Ref<Texture>& texture, Rect uv) {
  if (rect.IsEmpty()) return;
  Begin(Shading::Shape, texture);

  const Vector2 center = rect.Center();
  const Vector2 half = rect.Size() / 2;
  const auto addPiece = [&](Rect piece, float radius) {
    for (Vertex& vertex : AddQuad(piece, style.Color)) {
      // Measured against the unpadded rectangle, so the margin does not shrink the picture: with a
      // width of 100 and a margin of 1.5, the left edge gets -0.015 of the uv's width.
      vertex.Uv = uv.PointAt((vertex.Position.XY() - rect.Min()) / rect.Size());
      vertex.Uv1 = vertex.Position.XY() - center;
      vertex.Parameters = {half.x, half.y, Clamp(radius, 0.0f, std::min(half.x, half.y)), style.OutlineWidth};
      vertex.OutlineColor = style.OutlineColor;
      vertex.Softness = style.Softness;
    }
  };

  // Half of the soft edge lies outside the shape, so the quad has to grow by that much too.
  const Rect padded = rect.Expanded(EdgeMargin + style.Softness / 2);
  const Vector4 radii = style.Radii;
  if (radii == Vector4::One * radii.x) return addPiece(padded, radii.x);

  // The shader knows one radius, so each corner gets a quarter of its own.
  const Vector2 quarter = padded.Size() / 2;
  // With y pointing up, the radii run clockwise from the corner at low x and high y.
  addPiece({padded.x, center.y, quarter.x, quarter.y}, radii.x);
  addPiece({center.x, center.y, quarter.x, quarter.y}, radii.y);
  addPiece({center.x, padded.y, quarter.x, quarter.y}, radii.z);
  addPiece({padded.x, padded.y, quarter.x, quarter.y}, radii.w);
}

void Mesh::AddPolygon(std::span<const Vertex> corners, float pixel, const Ref<Texture>& texture) {
  const size_t count = corners.size();
  if (count < 3) return;
  Begin(Shading::Shape, texture);
  Vertex center = corners[0];
  // A running mean: the values 0, 6 and 9 give 3 after the second corner and 3 + (9 - 3) / 3 = 5
  // after the third, their average.
  for (size_t index = 1; index < count; ++index) center = Between(center, corners[index], 1.0f / (index + 1));

  // The sign of the cross product turns the normal away from the centre, so corners may run either
  // way round. This relies on the centre lying on the inner side of every edge, as in a convex
  // polygon.
  const auto outward = [&](size_t edge) {
    const Vector2 from = corners[edge % count].Position.XY();
    const Vector2 along = (corners[(edge + 1) % count].Position.XY() - from).Normalized();
    return Vector2{along.y, -along.x} * Sign(Cross(from - center.Position.XY(), along));
  };
  const auto pushedOut = [&](size_t index) {
    // Adding `count` keeps the unsigned index from wrapping below zero at the first corner.
    const Vector2 before = outward(index + count - 1);
    const Vector2 after = outward(index);
    Vertex corner = corners[index % count];
    // Moves the corner so that both of its edges shift outwards by the same margin. At a right
    // angle the dot product is 0 and the corner moves one margin along each normal; the lower
    // limit of 0.01 keeps the division finite at very sharp corners.
    corner.Position += ToVector3((before + after) * (EdgeMargin * pixel / std::max(1 + Dot(before, after), 0.01f)));
    return corner;
  };

  // Each edge, with the centre, is a triangle out of an endless strip whose side is that edge.
  for (size_t edge = 0; edge < count; ++edge) {
    const Vector2 normal = outward(edge);
    const float reach = Dot((corners[edge].Position - center.Position).XY(), normal);
    // Neighbouring triangles share no vertices, since each measures Uv1 along its own edge and
    // normal.
    for (Vertex vertex : {center, pushedOut(edge), pushedOut(edge + 1)}) {
      const Vector2 offset = (vertex.Position - center.Position).XY();
      // The second value is the distance from the centre towards the edge, which equals `reach` on
      // the edge itself and exceeds it in the margin.
      vertex.Uv1 = {Cross(normal, offset), Dot(normal, offset)};
      vertex.Parameters = {1e6f, reach, 0, 0};
      Indices.push_back(AddVertex(vertex));
    }
  }
}

std::span<Vertex, 4> Mesh::AddGlyph(Rect rect, const GlyphStyle& style, const Ref<Texture>& atlas, Rect uv) {
  Begin(Shading::Glyph, atlas);
  const auto corners = AddQuad(rect, style.Color, uv);
  for (Vertex& vertex : corners) {
    vertex.Uv1 = vertex.Position.XY() - rect.Center();
    vertex.Parameters = {style.FieldRange, 0, style.Dilation + style.OutlineWidth, style.OutlineWidth};
    vertex.OutlineColor = style.OutlineColor;
    vertex.Softness = style.Softness;
  }
  return corners;
}

// Keeps the side that `normal` points to. Its length does not matter, as only signs and ratios of
// depths are used. `source` must be a different mesh, because adding vertices here could move
// those being read.
void Mesh::AppendClipped(const Mesh& source, Vector2 pointOnLine, Vector2 normal) {
  const auto depthOf = [&](const Vertex& vertex) { return Dot(vertex.Position.XY() - pointOnLine, normal); };
  const auto sections = source.Sections();
  for (size_t section = 0; section < sections.size(); ++section) {
    Begin(sections[section].Shading, sections[section].Texture);
    // A section stores only its start, so it ends where the next one begins.
    const size_t end = section + 1 < sections.size() ? sections[section + 1].FirstIndex : source.Indices.size();
    for (size_t triangle = sections[section].FirstIndex; triangle + 2 < end; triangle += 3) {
      const auto first = static_cast<uint32_t>(Vertices.size());
      for (size_t edge = 0; edge < 3; ++edge) {
        const Vertex& from = source.Vertices.at(source.Indices[triangle + edge]);
        const Vertex& to = source.Vertices.at(source.Indices[triangle + (edge + 1) % 3]);
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        if (fromDepth > 0) AddVertex(from);
        // The edge crosses the line, so the two depths differ and the division is sound. Depths of
        // 3 and -1 cut it at 3 / 4 of the way.
        if ((fromDepth > 0) != (toDepth > 0)) AddVertex(Between(from, to, fromDepth / (fromDepth - toDepth)));
      }
      // A cut triangle leaves three or four corners, joined as a fan from the first; one wholly
      // outside adds none, and the loop does not run.
      for (uint32_t last = first + 2; last < Vertices.size(); ++last) AddTriangle(first, last - 1, last);
    }
  }
}

Rect BoundsOf(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  // Starting from a real vertex and not from zero keeps the origin out of the bounds.
  Vector2 min = vertices.front().Position.XY();
  Vector2 max = min;
  for (const Vertex& vertex : vertices) {
    min = Min(min, vertex.Position.XY());
    max = Max(max, vertex.Position.XY());
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace Engine
