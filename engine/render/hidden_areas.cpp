/*
 * Finds which of a target's pixels are covered by a quad of one colour or an opaque picture, or
 * lie clear of a mask's edge, and divides a batch's drawing into rectangles that spare the costly
 * work there. The two quad tests share one check of the geometry and answer with a rectangle in
 * pixels, or none in doubt. The cutting works on lists of rectangles with bounded lengths and
 * gives up a cut that would not fit. LeaveOut writes the batch's parts and LeaveMaskOut splits
 * those again, so LeaveOut has to run first.
 */
#include "engine/render/hidden_areas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/render/texture.h"

namespace Engine::HiddenAreas {
namespace {

/// Pixels within this of the edge of what is known to be opaque are left out of it, for the rounding of a rasteriser
/// that may sample a pixel's centre a little off.
constexpr float OpaqueMargin = 1;

}  // namespace

// Zero stands for an empty rectangle throughout. Sizes must not be negative, since two negative
// ones would multiply to a positive area.
int Area(RectInt rect) { return rect.width * rect.height; }

// Right and top are the first pixels outside. Spans of 10 from 0 and from 6 overlap in 4 from 6;
// for rectangles apart the size is held at 0 and the position means nothing.
RectInt Overlap(RectInt a, RectInt b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::min(a.y + a.height, b.y + b.height);
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

// The smallest rectangle around both, which may hold pixels of neither. An empty one is passed
// over, or its position would stretch the result.
RectInt Union(RectInt a, RectInt b) {
  if (Area(a) == 0) return b;
  if (Area(b) == 0) return a;
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

// Pixel n has its centre at n + 0.5 and counts when that lies at least the margin inside. An
// extent from 10 to 20 gives left 11 and right 19, so pixels 11 to 18.
RectInt PixelsWithin(Rect rect) {
  const int left = static_cast<int>(std::ceil(rect.x + OpaqueMargin - 0.5f));
  const int bottom = static_cast<int>(std::ceil(rect.y + OpaqueMargin - 0.5f));
  const int right = static_cast<int>(std::floor(rect.XMax() - OpaqueMargin - 0.5f)) + 1;
  const int top = static_cast<int>(std::floor(rect.YMax() - OpaqueMargin - 0.5f)) + 1;
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

namespace {

/// Where an upright quad of a section lands, in the target's pixels, when each corner passes `isPlain`; its shapes'
/// corners, outline and smoothed edge taken off. None for another kind of mesh.
template <class IsPlain>
std::optional<Rect> UprightInside(const Mesh& mesh, const Mesh::Section& section, size_t firstVertex,
                                  size_t firstIndex, const Matrix4& toClipSpace, Vector2 targetSize,
                                  const IsPlain& isPlain) {
  // The span checks nothing: the mesh must hold four vertices from here, and six indices from
  // firstIndex.
  const std::span<const Vertex> corners(mesh.Vertices.data() + firstVertex, 4);

  // Upright: each axis of the mesh goes to the same axis of the target, with no perspective.
  const auto& axes = toClipSpace.columns;
  // Only the crossed terms are looked at, so a mirrored quad passes, while a turned one fails.
  if (std::abs(axes[0].y) + std::abs(axes[0].w) + std::abs(axes[1].x) + std::abs(axes[1].w) > 1e-7f)
    return std::nullopt;
  // Clip space runs from -1 to 1, so 0 lands in the middle of the target. The z axis can be left
  // out because cornerOf turns away a vertex whose z is not 0.
  const auto pixelOf = [&](Vector2 point) {
    const Vector4 clip = axes[0] * point.x + axes[1] * point.y + axes[3];
    return (Vector2{clip.x, clip.y} + Vector2::One) * targetSize / 2;
  };
  Vector2 low = corners[0].Position.XY();
  Vector2 high = low;
  for (const Vertex& vertex : corners) {
    low = Min(low, vertex.Position.XY());
    high = Max(high, vertex.Position.XY());
  }
  // Which corner of the quad a vertex is at, or -1.
  const auto cornerOf = [&](const Vertex& vertex) {
    const Vector3 point = vertex.Position;
    // Exact comparison is enough, as low and high were copied from these same positions.
    if (point.z != 0 || (point.x != low.x && point.x != high.x) || (point.y != low.y && point.y != high.y)) return -1;
    // Bit 1 is set on the right and bit 0 at the top: 0 is bottom left, 3 top right, and opposite
    // corners differ in both bits.
    return (point.x == high.x) * 2 + (point.y == high.y);
  };
  std::array<bool, 4> isCorner{};
  for (const Vertex& vertex : corners) {
    const int corner = cornerOf(vertex);
    if (corner < 0 || !isPlain(vertex)) return std::nullopt;
    isCorner[corner] = true;
  }
  // Two vertices at one corner leave another unmarked, and a quad without width or height covers
  // nothing.
  if (low.x == high.x || low.y == high.y || !std::ranges::all_of(isCorner, std::identity())) return std::nullopt;
  // The two triangles must leave out opposite corners between them, sharing a diagonal and covering the quad.
  const auto leftOut = [&](size_t first) {
    // A triangle on corners 0, 1 and 2 leaves 0b1000, so the answer is 3. One that repeats a
    // corner leaves two bits or more and gives -1.
    int missing = 0b1111;
    for (size_t at = first; at < first + 3; ++at) {
      // An index below firstVertex wraps round to a huge number, so the one comparison below
      // catches both sides.
      const uint32_t index = mesh.Indices[at] - static_cast<uint32_t>(firstVertex);
      if (index >= 4) return -1;
      missing &= ~(1 << cornerOf(corners[index]));
    }
    return std::popcount(static_cast<unsigned>(missing)) == 1 ? std::countr_zero(static_cast<unsigned>(missing)) : -1;
  };
  const int first = leftOut(firstIndex);
  const int second = leftOut(firstIndex + 3);
  // Leaving out 0 and 3, or 1 and 2, gives 0b11; the same corner twice gives 0, and neighbours
  // give 1 or 2.
  if (first < 0 || second < 0 || (first ^ second) != 0b11) return std::nullopt;

  Rect opaque = Rect::FromMinMax(low, high);
  // Batched with shapes, a picture is shaded as a shape with no edge, which an outline width would bring back.
  if (section.Shading == Shading::Picture &&
      std::ranges::any_of(corners, [](const Vertex& vertex) { return vertex.Parameters.w != 0; }))
    return std::nullopt;
  if (section.Shading == Shading::Shape) {
    const Vertex& shape = corners[0];
    // Uv1 is taken as the offset from the shape's centre, so all four vertices must lead back to
    // the same point.
    const Vector2 center = shape.Position.XY() - shape.Uv1;
    for (const Vertex& vertex : corners) {
      if (vertex.Parameters != shape.Parameters || vertex.Softness != shape.Softness ||
          (vertex.Position.XY() - vertex.Uv1 - center).SqrMagnitude() > 1e-6f)
        return std::nullopt;
    }
    // How far the shader reaches in from the box's edge before it gives the plain colour: its corners, and its
    // outline with the smoothed edge, which spans the softness and a pixel's diagonal.
    const Vector2 unitsPerPixel{2 / std::abs(axes[0].x * targetSize.x), 2 / std::abs(axes[1].y * targetSize.y)};
    const float pixel = unitsPerPixel.Magnitude() * 0.7071f;
    // The corners and the outline both start at the box's edge, so the deeper one counts, not
    // their sum. With z 8, w 2, no softness and a pixel of 1, that is the larger of 8 and 2.5;
    // half extents of 50 by 20 shrink to 42 by 12.
    const float reach = std::max(shape.Parameters.z, shape.Parameters.w + (pixel + shape.Softness) / 2);
    const Vector2 inner = Vector2{shape.Parameters.x, shape.Parameters.y} - Vector2::One * reach;
    if (inner.x <= 0 || inner.y <= 0) return std::nullopt;
    // The quad may be smaller than its shape's box, and only what lies in both is sure to be
    // drawn.
    opaque = opaque.Intersection(Rect::FromMinMax(center - inner, center + inner));
    if (opaque.IsEmpty()) return std::nullopt;
  }
  // On a mirrored axis the lower corner lands higher in the target, hence the sorting below.
  const Vector2 from = pixelOf(opaque.Min());
  const Vector2 to = pixelOf(opaque.Max());
  return Rect::FromMinMax(Min(from, to), Max(from, to));
}

}  // namespace

// Plain here means that the four tinted colours are equal. Their alpha is not looked at, so a
// result does not mean that the quad is opaque.
std::optional<Rect> SolidInside(const Mesh& mesh, const Mesh::Section& section, size_t firstVertex, size_t firstIndex,
                                const Matrix4& toClipSpace, Vector2 targetSize, Color32 tint) {
  if (section.Texture || section.Shading == Shading::Glyph) return std::nullopt;
  const Color32 color = Tinted(mesh.Vertices[firstVertex].Color, tint);
  return UprightInside(mesh, section, firstVertex, firstIndex, toClipSpace, targetSize,
                       [&](const Vertex& vertex) { return Tinted(vertex.Color, tint) == color; });
}

// The corners' colours may differ as long as each tinted alpha is 255, since blending between them
// keeps it there.
std::optional<Rect> OpaquePictureInside(const Mesh& mesh, const Mesh::Section& section, const Texture& texture,
                                        size_t firstVertex, size_t firstIndex, const Matrix4& toClipSpace,
                                        Vector2 targetSize, Color32 tint) {
  // A target's pixels are drawn after the frame is sorted, and may no longer be what made it opaque.
  if (section.Shading != Shading::Picture || !texture.IsKnownOpaque() || dynamic_cast<const RenderTexture*>(&texture))
    return std::nullopt;
  return UprightInside(mesh, section, firstVertex, firstIndex, toClipSpace, targetSize,
                       [&](const Vertex& vertex) { return Tinted(vertex.Color, tint).a == 255; });
}

// Appends up to four pieces that share no pixel: strips of full width below and above, then the
// sides at the hole's height. A hole of 4 by 5 at (2, 3) in 10 by 10 leaves 30, 20, 10 and 20
// pixels. The two must overlap, or the strips could reach outside the whole.
void Subtract(RectInt whole, RectInt hole, std::vector<RectInt>& parts) {
  const RectInt inside = Overlap(whole, hole);
  const int top = whole.y + whole.height;
  const int insideTop = inside.y + inside.height;
  if (inside.y > whole.y) parts.push_back({whole.x, whole.y, whole.width, inside.y - whole.y});
  if (top > insideTop) parts.push_back({whole.x, insideTop, whole.width, top - insideTop});
  if (inside.x > whole.x) parts.push_back({whole.x, inside.y, inside.x - whole.x, inside.height});
  const int right = whole.x + whole.width;
  const int insideRight = inside.x + inside.width;
  if (right > insideRight) parts.push_back({insideRight, inside.y, right - insideRight, inside.height});
}

// Each hole is tried on a copy and taken entirely or not at all. One that would leave more than
// `most` parts is passed over, and later ones still get their turn.
bool CutOut(std::vector<RectInt>& parts, std::span<const RectInt> holes, size_t most) {
  std::vector<RectInt> next;
  bool isCut = false;
  for (const RectInt hole : holes) {
    next.clear();
    bool cuts = false;
    for (const RectInt part : parts) {
      // A small overlap is not worth more parts, unless it covers the whole part: the smaller
      // limit then equals the overlap, and the part disappears.
      if (Area(Overlap(part, hole)) < std::min(LeastHiddenPixels, Area(part))) {
        next.push_back(part);
      } else {
        Subtract(part, hole, next);
        cuts = true;
      }
    }
    if (!cuts || next.size() > most) continue;
    std::swap(parts, next);
    isCut = true;
  }
  return isCut;
}

// An empty result sets no limit on the drawing: the quad can't be mapped, too little would be
// saved, or no band holds a visible cell. The texture must have its visible cells worked out.
std::vector<RectInt> ShowingBands(std::span<const Vertex, 4> corners, const Texture& texture,
                                  const Matrix4& toClipSpace, Vector2 targetSize, RectInt reach) {
  constexpr int LeastBandHeight = 32;
  constexpr float LeastSaving = 0.15f;
  // A reach 100 high gives three bands; one below 64 gives fewer than two and is left whole.
  const int bandCount = std::min(Batch::MostParts, reach.height / LeastBandHeight);
  if (bandCount < 2) return {};
  std::array<Vector2, 4> pixels;
  for (size_t corner = 0; corner < 4; ++corner) {
    const Vector4 clip =
        toClipSpace * Vector4{corners[corner].Position.x, corners[corner].Position.y, corners[corner].Position.z, 1};
    if (std::abs(clip.w - 1) > 1e-4f) return {};
    pixels[corner] = (Vector2{clip.x, clip.y} + Vector2::One) * targetSize / 2;
  }
  // The quad takes texels to pixels along two axes, as the rasteriser interpolates them.
  const Vector2 du = corners[1].Uv - corners[0].Uv;
  const Vector2 dv = corners[3].Uv - corners[0].Uv;
  const float determinant = du.x * dv.y - du.y * dv.x;
  // Texture coordinates that span no area can't be turned back into positions.
  if (std::abs(determinant) < 1e-9f) return {};
  const auto toPixel = [&](Vector2 uv) {
    const Vector2 offset = uv - corners[0].Uv;
    // How far the point lies along the edges to corners 1 and 3: corner 1 itself gives a = 1 and b
    // = 0.
    const float a = (offset.x * dv.y - offset.y * dv.x) / determinant;
    const float b = (du.x * offset.y - du.y * offset.x) / determinant;
    return pixels[0] + (pixels[1] - pixels[0]) * a + (pixels[3] - pixels[0]) * b;
  };
  // The mapping was built from three corners, so the fourth shows whether it holds for the whole
  // quad; a trapezium fails here.
  if ((toPixel(corners[2].Uv) - pixels[2]).Magnitude() > 0.01f) return {};

  // Bands of whole rows, none sharing a pixel with another.
  struct Band {
    int Bottom = 0, Top = 0;
    // Limits the wrong way round mark a band that no visible row has reached, which is skipped
    // later.
    float Left = 1e9f, Low = 1e9f, Right = -1e9f, High = -1e9f;
  };
  std::vector<Band> bands;
  // Multiplying before dividing makes each band start where the last ended: a height of 100 in
  // three gives 0, 33, 66 and 100.
  for (int at = 0; at < bandCount; ++at)
    bands.push_back({reach.y + at * reach.height / bandCount, reach.y + (at + 1) * reach.height / bandCount});
  const Vector2 cell = Vector2::One * static_cast<float>(VisibleCells::Side) / texture.Size();
  const std::vector<std::pair<int, int>>& rows = texture.Visible()->Rows;
  for (size_t row = 0; row < rows.size(); ++row) {
    const auto [first, end] = rows[row];
    if (first == end) continue;
    const Rect area = Rect::FromMinMax(Vector2{static_cast<float>(first), static_cast<float>(row)} * cell,
                                       Vector2{static_cast<float>(end), static_cast<float>(row + 1)} * cell);
    // All four corners are mapped because the quad may be turned or mirrored.
    const std::array<Vector2, 4> shown{toPixel(area.Min()), toPixel({area.x, area.YMax()}), toPixel(area.Max()),
                                       toPixel({area.XMax(), area.y})};
    const Vector2 low = Min(Min(shown[0], shown[1]), Min(shown[2], shown[3]));
    const Vector2 high = Max(Max(shown[0], shown[1]), Max(shown[2], shown[3]));
    for (Band& band : bands) {
      // The pixel of slack matches the widening below, so a row that ends at a band's edge counts
      // for its neighbour too.
      if (high.y + 1 < static_cast<float>(band.Bottom) || low.y - 1 > static_cast<float>(band.Top)) continue;
      band.Left = std::min(band.Left, low.x);
      band.Low = std::min(band.Low, low.y);
      band.Right = std::max(band.Right, high.x);
      band.High = std::max(band.High, high.y);
    }
  }

  std::vector<RectInt> showing;
  int shownPixels = 0;
  for (const Band& band : bands) {
    if (band.Left > band.Right) continue;
    const int left = FloorToInt(band.Left) - 1;
    const int bottom = std::max(band.Bottom, FloorToInt(band.Low) - 1);
    const int right = CeilToInt(band.Right) + 1;
    const int top = std::min(band.Top, CeilToInt(band.High) + 1);
    const RectInt part = Overlap({left, bottom, right - left, top - bottom}, reach);
    if (Area(part) == 0) continue;
    showing.push_back(part);
    shownPixels += Area(part);
  }
  // Of a reach of 1000 pixels, at most 850 may remain for the bands to be used.
  if (static_cast<float>(shownPixels) > (1 - LeastSaving) * static_cast<float>(Area(reach))) return {};
  return showing;
}

void LeaveOut(Batch& batch, std::vector<RectInt> hidden, std::span<const Batch::PlainQuad> solid) {
  // Parts are limited in number, so the largest holes get the first chance at them.
  std::ranges::sort(hidden, std::greater(), Area);
  const RectInt drawn = Overlap(batch.Scissor, batch.Reach);
  std::vector<RectInt> parts;
  for (const RectInt band : std::span(batch.Showing).first(batch.ShowingCount)) {
    if (Area(Overlap(band, drawn)) > 0) parts.push_back(Overlap(band, drawn));
  }
  if (batch.ShowingCount == 0) parts.push_back(drawn);
  // Bands already narrow the drawing, so they have to be written back even when nothing else is
  // cut.
  bool isCut = batch.ShowingCount > 0;
  // A plain program gains nothing over a batch's own that shades neither shapes nor glyphs nor textures.
  if (batch.Features & ~Batch::Masked) {
    std::vector<RectInt> next;
    for (const Batch::PlainQuad& quad : solid) {
      const auto room = static_cast<size_t>(Batch::MostPlainQuads - batch.PlainQuadCount);
      std::vector<RectInt> shown{quad.Pixels};
      // What is hidden comes off the quad as well. One that is covered entirely adds no plain
      // quad, yet its pixels still leave the parts.
      CutOut(shown, hidden, room);
      next.clear();
      for (const RectInt part : parts) {
        // Unlike in CutOut, even the smallest overlap is cut, or the plain quad and the batch
        // would both draw those pixels.
        if (Area(Overlap(part, quad.Pixels)) == 0) {
          next.push_back(part);
        } else {
          Subtract(part, quad.Pixels, next);
        }
      }
      // Both lists must fit before either is stored, so the quad moves over as a whole. With no
      // room left, `shown` still holds at least one rectangle unless the quad is hidden.
      if (next.size() > Batch::MostParts || shown.size() > room) continue;
      std::swap(parts, next);
      for (const RectInt pixels : shown)
        batch.PlainQuads[batch.PlainQuadCount++] = {quad.FirstIndex, pixels, quad.IsOpaque};
      isCut = true;
    }
  }
  isCut |= CutOut(parts, hidden, Batch::MostParts);
  if (!isCut) return;
  batch.IsPartlyHidden = true;
  // The count may be 0, when nothing of the batch is left to draw this way.
  batch.PartCount = static_cast<int>(parts.size());
  std::ranges::copy(parts, batch.Parts.begin());
}

// Empty when no such pixels can be told, as for a mask with a texture or one that is turned.
RectInt UnmaskedPixels(const MaskShape& mask, const Matrix4& viewProjection, Vector2 targetSize) {
  if (mask.Texture) return {};
  const Matrix4 toClipSpace = viewProjection * mask.FromWorld.Inverse();
  const auto& axes = toClipSpace.columns;
  // Writing it as !(w > 0) turns away a NaN too. The other tests catch a mask flattened to
  // nothing, whose inverse is of no use.
  if (std::abs(axes[0].y) + std::abs(axes[0].w) + std::abs(axes[1].x) + std::abs(axes[1].w) > 1e-7f ||
      !(axes[3].w > 0) || !std::isfinite(axes[0].x) || !std::isfinite(axes[1].y) || axes[0].x == 0 || axes[1].y == 0)
    return {};
  const Vector2 unitsPerPixel{2 * axes[3].w / std::abs(axes[0].x * targetSize.x),
                              2 * axes[3].w / std::abs(axes[1].y * targetSize.y)};
  const float pixel = unitsPerPixel.Magnitude() * 0.7071f;
  const float radius = std::max({mask.Radii.x, mask.Radii.y, mask.Radii.z, mask.Radii.w, 0.0f});
  // The largest radius is taken off every side, which keeps a plain rectangle clear of all the
  // corners. Half sizes of 100 by 60 with radius 10, a pixel of 1 and softness 2 lose 12.5 and
  // leave 87.5 by 47.5.
  const Vector2 inner = mask.HalfSize - Vector2::One * (radius + pixel / 2 + mask.Softness);
  if (inner.x <= 0 || inner.y <= 0) return {};
  return PixelsWithin(ProjectToPixels(Rect::FromMinMax(-inner, inner), toClipSpace, targetSize));
}

void LeaveMaskOut(Batch& batch, RectInt unmasked) {
  if (Area(unmasked) < LeastHiddenPixels) return;
  // Starting from the parts already cut keeps hidden pixels out of both new lists.
  const std::vector<RectInt> parts =
      batch.IsPartlyHidden ? std::vector<RectInt>(batch.Parts.begin(), batch.Parts.begin() + batch.PartCount)
                           : std::vector<RectInt>{Overlap(batch.Scissor, batch.Reach)};
  std::vector<RectInt> masked;
  std::vector<RectInt> open;
  for (const RectInt part : parts) {
    const RectInt inside = Overlap(part, unmasked);
    if (Area(inside) == 0) {
      masked.push_back(part);
      continue;
    }
    open.push_back(inside);
    Subtract(part, unmasked, masked);
  }
  // Nothing has been written to the batch yet, so giving up here leaves it drawing as before, with
  // its mask everywhere.
  if (open.empty() || masked.size() > Batch::MostParts || open.size() > Batch::MostParts) return;
  batch.IsPartlyHidden = true;
  batch.PartCount = static_cast<int>(masked.size());
  std::ranges::copy(masked, batch.Parts.begin());
  batch.UnmaskedPartCount = static_cast<int>(open.size());
  std::ranges::copy(open, batch.UnmaskedParts.begin());
}

}  // namespace Engine::HiddenAreas
