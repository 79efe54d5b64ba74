#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Engine {

class Texture;

inline constexpr Rect WholeUv{0, 0, 1, 1};
inline constexpr Color32 White32{255, 255, 255, 255};

/// How a run of triangles turns into pixels. All three kinds share batches.
enum class Shading : uint8_t {
  /// The texture, or plain white, times the vertex colour.
  Picture,
  /// A picture cut to a rounded box; see Mesh::AddShape.
  Shape,
  /// A distance field in an alpha texture; see Mesh::AddGlyph.
  Glyph,
};

/// One corner of a triangle. Pictures need only the first three members, which leaves the rest to custom shaders.
struct Vertex {
  Vector3 Position;
  Color32 Color = White32;
  Vector2 Uv;
  /// Shapes and glyphs: the offset from their centre.
  Vector2 Uv1;
  /// Shapes: half width, half height, radius, outline width. Glyphs: field range, unused, growth, outline width.
  Vector4 Parameters;
  Color32 OutlineColor{0, 0, 0, 0};
  float Softness = 0;
};

/// The extent in x and y.
Rect BoundsOf(std::span<const Vertex> vertices);

/// The look of a rounded box. Lengths are in the mesh's own units.
struct ShapeStyle {
  Color32 Color = White32;
  /// Top left, top right, bottom right, bottom left; each is limited to half the shorter side.
  Vector4 Radii;
  /// The outline lies inside the box.
  float OutlineWidth = 0;
  Color32 OutlineColor{0, 0, 0, 0};
  /// The width over which the edge fades, for glows and shadows.
  float Softness = 0;
};

/// The look of a glyph whose field holds 0.5 on the contour and more inside. Lengths are in the mesh's own units.
struct GlyphStyle {
  Color32 Color = White32;
  /// The distance that the field's values 0 to 1 span (twice its spread, at the size drawn).
  float FieldRange = 1;
  /// Moves the contour outwards, which emboldens.
  float Dilation = 0;
  /// The outline lies outside the contour.
  float OutlineWidth = 0;
  Color32 OutlineColor{0, 0, 0, 0};
  float Softness = 0;
};

/// Triangles in an object's own space. They are drawn in order, and both sides show.
class Mesh {
 public:
  /// Vertices and indices from here up to the next section share a shading and a texture.
  struct Section {
    Engine::Shading Shading = Shading::Picture;
    Ref<Engine::Texture> Texture;
    uint32_t FirstVertex = 0;
    uint32_t FirstIndex = 0;
  };

  std::vector<Vertex> Vertices;
  /// Three to a triangle, each naming a vertex of the triangle's own section.
  std::vector<uint32_t> Indices;

  /// Keeps the memory, so a mesh that is rebuilt every frame does not allocate.
  void Clear();
  /// Chooses how what is added next is drawn. Before any call, or without a texture, the material's texture applies.
  void Begin(Shading shading, const Ref<Texture>& texture = nullptr);
  /// Never empty.
  std::span<const Section> Sections() const;

  uint32_t AddVertex(const Vertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Corners in order around the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// Adds four vertices: lower left, upper left, upper right, lower right.
  std::span<Vertex, 4> AddQuad(Rect rect, Color32 color = White32, Rect uv = WholeUv);
  /// Begins a shape section if need be. `uv` is stretched over `rect`.
  void AddShape(Rect rect, const ShapeStyle& style, const Ref<Texture>& texture = nullptr, Rect uv = WholeUv);
  /// A convex polygon with smooth edges, for which it reaches `pixel` (the size of one) a little further out.
  void AddPolygon(std::span<const Vertex> corners, float pixel, const Ref<Texture>& texture = nullptr);
  /// Begins a glyph section if need be, and adds four vertices in the order of AddQuad.
  std::span<Vertex, 4> AddGlyph(Rect rect, const GlyphStyle& style, const Ref<Texture>& atlas, Rect uv);

  /// Appends what lies of `source` on the side of a line that `normal` points to.
  void AppendClipped(const Mesh& source, Vector2 pointOnLine, Vector2 normal);

  Rect Bounds() const { return BoundsOf(Vertices); }

 private:
  std::vector<Section> _sections;
};

}  // namespace Engine
