#include "engine/render/batcher.h"

#include <bit>
#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Above this share of the target, a draw call of its own costs less than running a general shader over the pixels.
constexpr float LargeShare = 1.0f / 24;
constexpr float FillingShare = 0.6f;

RectInt ToWholePixels(Rect rect) {
  const auto round = [](float value) { return static_cast<int>(value + 0.5f); };
  return {round(rect.x), round(rect.y), round(rect.XMax()) - round(rect.x), round(rect.YMax()) - round(rect.y)};
}

Color32 Tinted(Color32 color, Color32 tint) {
  return {MultiplyBytes(color.r, tint.r), MultiplyBytes(color.g, tint.g), MultiplyBytes(color.b, tint.b),
          MultiplyBytes(color.a, tint.a)};
}

uint8_t FeaturesOf(Shading shading, const Texture* texture, const MaskShape* mask) {
  return (shading == Shading::Shape ? Batch::Shapes : 0) | (shading == Shading::Glyph ? Batch::Glyphs : 0) |
         (texture ? Batch::OneTexture : 0) | (mask ? Batch::Masked : 0);
}

bool IsFlat(const Mesh& mesh) {
  return std::ranges::all_of(mesh.Vertices, [](const Vertex& vertex) { return vertex.Position.z == 0; });
}

/// Whether the mesh is one opaque, plain quad with every corner of the target inside it.
bool CoversAll(const Mesh& mesh, const Matrix4& toClipSpace) {
  constexpr float Tolerance = 1e-4f;
  constexpr std::array<uint32_t, 6> QuadIndices = {0, 1, 2, 2, 3, 0};
  if (mesh.Vertices.size() != 4 || !std::ranges::equal(mesh.Indices, QuadIndices)) return false;
  if (mesh.Sections().size() != 1 || mesh.Sections()[0].Shading != Shading::Picture) return false;

  std::array<Vector2, 4> quad;
  for (size_t index = 0; index < quad.size(); ++index) {
    const Vector3 point = mesh.Vertices[index].Position;
    const auto& axes = toClipSpace.columns;
    const Vector4 clip = axes[0] * point.x + axes[1] * point.y + axes[2] * point.z + axes[3];
    if (mesh.Vertices[index].Color.a < 255 || !(clip.w > 0) || std::abs(clip.z) > clip.w) return false;
    quad[index] = Vector2{clip.x, clip.y} / clip.w;
  }
  const float winding = Sign(Cross(quad[1] - quad[0], quad[2] - quad[0]));
  for (size_t edge = 0; edge < quad.size(); ++edge) {
    const Vector2 along = (quad[(edge + 1) % quad.size()] - quad[edge]).Normalized();
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
      if (Cross(along, corner - quad[edge]) * winding < -Tolerance) return false;
    }
  }
  return true;
}

/// Whether some triangle of a section shows its texture so shrunk that a smaller copy of it would be sampled, or may
/// do so through a perspective. The card samples the full picture while a pixel spans less than 2^0.9 texels, the
/// bias towards the larger copy taken into account.
bool Shrinks(const Mesh& mesh, const Mesh::Section& section, size_t indexEnd, const Texture& texture,
             const Matrix4& toClipSpace, Vector2 targetSize) {
  constexpr float MostTexelsAtFullSize = 1.8f;
  const Vector2 texels = texture.Size();
  for (size_t first = section.FirstIndex; first + 2 < indexEnd; first += 3) {
    std::array<Vector2, 3> pixels;
    std::array<Vector2, 3> uvs;
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t index = mesh.Indices[first + corner];
      if (index >= mesh.Vertices.size()) return true;
      const Vector3 point = mesh.Vertices[index].Position;
      const auto& axes = toClipSpace.columns;
      const Vector4 clip = axes[0] * point.x + axes[1] * point.y + axes[2] * point.z + axes[3];
      if (std::abs(clip.w - 1) > 1e-4f) return true;
      pixels[corner] = (Vector2{clip.x, clip.y} + Vector2::One) * targetSize / 2;
      uvs[corner] = mesh.Vertices[index].Uv * texels;
    }
    const Vector2 dp1 = pixels[1] - pixels[0];
    const Vector2 dp2 = pixels[2] - pixels[0];
    const float area = dp1.x * dp2.y - dp1.y * dp2.x;
    // A triangle without area covers no pixel.
    if (std::abs(area) < 1e-6f) continue;
    const Vector2 dt1 = uvs[1] - uvs[0];
    const Vector2 dt2 = uvs[2] - uvs[0];
    // Texels per pixel along the screen's axes: the texel change over the inverse of the pixel spans.
    const Vector2 alongX = (dt1 * dp2.y - dt2 * dp1.y) / area;
    const Vector2 alongY = (dt2 * dp1.x - dt1 * dp2.x) / area;
    if (std::max(alongX.SqrMagnitude(), alongY.SqrMagnitude()) > MostTexelsAtFullSize * MostTexelsAtFullSize)
      return true;
  }
  return false;
}

/// Pixels within this of the edge of what is known to be opaque are left out of it, for the rounding of a rasteriser
/// that may sample a pixel's centre a little off.
constexpr float OpaqueMargin = 1;
/// A batch is drawn in parts around an opaque area only when that hides at least so many of its pixels: every part
/// costs the rasteriser another pass over its triangles.
constexpr int LeastHiddenPixels = 64 * 64;

int Area(RectInt rect) { return rect.width * rect.height; }

RectInt Overlap(RectInt a, RectInt b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::min(a.y + a.height, b.y + b.height);
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

RectInt Union(RectInt a, RectInt b) {
  if (Area(a) == 0) return b;
  if (Area(b) == 0) return a;
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

/// The pixels whose centres lie well inside `rect`.
RectInt PixelsWithin(Rect rect) {
  const int left = static_cast<int>(std::ceil(rect.x + OpaqueMargin - 0.5f));
  const int bottom = static_cast<int>(std::ceil(rect.y + OpaqueMargin - 0.5f));
  const int right = static_cast<int>(std::floor(rect.XMax() - OpaqueMargin - 0.5f)) + 1;
  const int top = static_cast<int>(std::floor(rect.YMax() - OpaqueMargin - 0.5f)) + 1;
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

/// Where a quad of a section comes to its one colour in every pixel, when it is upright and of one colour without a
/// texture: all of it as a picture, and as a rounded box the part inside its corners, its outline and its smoothed
/// edge, where the shader gives the plain colour. None for a mesh of another kind, or a quad without such a part.
std::optional<Rect> SolidInside(const Mesh& mesh, const Mesh::Section& section, size_t firstVertex, size_t firstIndex,
                                const Matrix4& toClipSpace, Vector2 targetSize, Color32 tint) {
  if (section.Texture || section.Shading == Shading::Glyph) return std::nullopt;
  const std::span<const Vertex> corners(mesh.Vertices.data() + firstVertex, 4);
  const Color32 color = Tinted(corners[0].Color, tint);

  // Upright: each axis of the mesh goes to the same axis of the target, with no perspective.
  const auto& axes = toClipSpace.columns;
  if (std::abs(axes[0].y) + std::abs(axes[0].w) + std::abs(axes[1].x) + std::abs(axes[1].w) > 1e-7f)
    return std::nullopt;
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
    if (point.z != 0 || (point.x != low.x && point.x != high.x) || (point.y != low.y && point.y != high.y)) return -1;
    return (point.x == high.x) * 2 + (point.y == high.y);
  };
  std::array<bool, 4> isCorner{};
  for (const Vertex& vertex : corners) {
    const int corner = cornerOf(vertex);
    if (corner < 0 || Tinted(vertex.Color, tint) != color) return std::nullopt;
    isCorner[corner] = true;
  }
  if (low.x == high.x || low.y == high.y || !std::ranges::all_of(isCorner, std::identity())) return std::nullopt;
  // The two triangles must leave out opposite corners between them, sharing a diagonal and covering the quad.
  const auto leftOut = [&](size_t first) {
    int missing = 0b1111;
    for (size_t at = first; at < first + 3; ++at) {
      const uint32_t index = mesh.Indices[at] - static_cast<uint32_t>(firstVertex);
      if (index >= 4) return -1;
      missing &= ~(1 << cornerOf(corners[index]));
    }
    return std::popcount(static_cast<unsigned>(missing)) == 1 ? std::countr_zero(static_cast<unsigned>(missing)) : -1;
  };
  const int first = leftOut(firstIndex);
  const int second = leftOut(firstIndex + 3);
  if (first < 0 || second < 0 || (first ^ second) != 0b11) return std::nullopt;

  Rect opaque = Rect::FromMinMax(low, high);
  // Batched with shapes, a picture is shaded as a shape with no edge, which an outline width would bring back.
  if (section.Shading == Shading::Picture &&
      std::ranges::any_of(corners, [](const Vertex& vertex) { return vertex.Parameters.w != 0; }))
    return std::nullopt;
  if (section.Shading == Shading::Shape) {
    const Vertex& shape = corners[0];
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
    const float reach = std::max(shape.Parameters.z, shape.Parameters.w + (pixel + shape.Softness) / 2);
    const Vector2 inner = Vector2{shape.Parameters.x, shape.Parameters.y} - Vector2::One * reach;
    if (inner.x <= 0 || inner.y <= 0) return std::nullopt;
    opaque = opaque.Intersection(Rect::FromMinMax(center - inner, center + inner));
    if (opaque.IsEmpty()) return std::nullopt;
  }
  const Vector2 from = pixelOf(opaque.Min());
  const Vector2 to = pixelOf(opaque.Max());
  return Rect::FromMinMax(Min(from, to), Max(from, to));
}

/// Puts into `parts` what of `whole` lies outside `hole`, in at most four rectangles.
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

/// Cuts the holes, largest first, out of the parts where each takes enough, as long as the parts stay no more than
/// `most`. Returns whether any hole was cut out.
bool CutOut(std::vector<RectInt>& parts, std::span<const RectInt> holes, size_t most) {
  std::vector<RectInt> next;
  bool isCut = false;
  for (const RectInt hole : holes) {
    next.clear();
    bool cuts = false;
    for (const RectInt part : parts) {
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

/// Where one quad of a picture shows texels that are not clear, as bands of whole pixels across the target within
/// `reach`; none when they would leave out too little to pay for their passes. Each band is wide enough for every
/// pixel whose centre lands on a cell that shows.
std::vector<RectInt> ShowingBands(std::span<const Vertex, 4> corners, const Texture& texture,
                                  const Matrix4& toClipSpace, Vector2 targetSize, RectInt reach) {
  constexpr int LeastBandHeight = 32;
  constexpr float LeastSaving = 0.15f;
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
  if (std::abs(determinant) < 1e-9f) return {};
  const auto toPixel = [&](Vector2 uv) {
    const Vector2 offset = uv - corners[0].Uv;
    const float a = (offset.x * dv.y - offset.y * dv.x) / determinant;
    const float b = (du.x * offset.y - du.y * offset.x) / determinant;
    return pixels[0] + (pixels[1] - pixels[0]) * a + (pixels[3] - pixels[0]) * b;
  };
  if ((toPixel(corners[2].Uv) - pixels[2]).Magnitude() > 0.01f) return {};

  // Bands of whole rows, none sharing a pixel with another.
  struct Band {
    int Bottom = 0, Top = 0;
    float Left = 1e9f, Low = 1e9f, Right = -1e9f, High = -1e9f;
  };
  std::vector<Band> bands;
  for (int at = 0; at < bandCount; ++at)
    bands.push_back({reach.y + at * reach.height / bandCount, reach.y + (at + 1) * reach.height / bandCount});
  const Vector2 cell = Vector2::One * static_cast<float>(VisibleCells::Side) / texture.Size();
  const std::vector<std::pair<int, int>>& rows = texture.Visible()->Rows;
  for (size_t row = 0; row < rows.size(); ++row) {
    const auto [first, end] = rows[row];
    if (first == end) continue;
    const Rect area = Rect::FromMinMax(Vector2{static_cast<float>(first), static_cast<float>(row)} * cell,
                                       Vector2{static_cast<float>(end), static_cast<float>(row + 1)} * cell);
    const std::array<Vector2, 4> shown{toPixel(area.Min()), toPixel({area.x, area.YMax()}), toPixel(area.Max()),
                                       toPixel({area.XMax(), area.y})};
    const Vector2 low = Min(Min(shown[0], shown[1]), Min(shown[2], shown[3]));
    const Vector2 high = Max(Max(shown[0], shown[1]), Max(shown[2], shown[3]));
    for (Band& band : bands) {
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
  if (static_cast<float>(shownPixels) > (1 - LeastSaving) * static_cast<float>(Area(reach))) return {};
  return showing;
}

/// Hands to plain quads what of their solid areas later batches leave to be seen, and leaves those areas and the ones
/// that later batches hide out of the batch, as long as the parts are few.
void LeaveOut(Batch& batch, std::vector<RectInt> hidden, std::span<const Batch::PlainQuad> solid) {
  std::ranges::sort(hidden, std::greater(), Area);
  const RectInt drawn = Overlap(batch.Scissor, batch.Reach);
  std::vector<RectInt> parts;
  for (const RectInt band : std::span(batch.Showing).first(batch.ShowingCount)) {
    if (Area(Overlap(band, drawn)) > 0) parts.push_back(Overlap(band, drawn));
  }
  if (batch.ShowingCount == 0) parts.push_back(drawn);
  bool isCut = batch.ShowingCount > 0;
  // A plain program gains nothing over a batch's own that shades neither shapes nor glyphs nor textures.
  if (batch.Features & ~Batch::Masked) {
    std::vector<RectInt> next;
    for (const Batch::PlainQuad& quad : solid) {
      const auto room = static_cast<size_t>(Batch::MostPlainQuads - batch.PlainQuadCount);
      std::vector<RectInt> shown{quad.Pixels};
      CutOut(shown, hidden, room);
      next.clear();
      for (const RectInt part : parts) {
        if (Area(Overlap(part, quad.Pixels)) == 0) {
          next.push_back(part);
        } else {
          Subtract(part, quad.Pixels, next);
        }
      }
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
  batch.PartCount = static_cast<int>(parts.size());
  std::ranges::copy(parts, batch.Parts.begin());
}

/// The pixels where a mask without a texture lets everything through: the inside of its box past its corners, its
/// soft edge and a pixel's smoothing. None when it is turned or seen in perspective.
RectInt UnmaskedPixels(const MaskShape& mask, const Matrix4& viewProjection, Vector2 targetSize) {
  if (mask.Texture) return {};
  const Matrix4 toClipSpace = viewProjection * mask.FromWorld.Inverse();
  const auto& axes = toClipSpace.columns;
  if (std::abs(axes[0].y) + std::abs(axes[0].w) + std::abs(axes[1].x) + std::abs(axes[1].w) > 1e-7f ||
      !(axes[3].w > 0) || !std::isfinite(axes[0].x) || !std::isfinite(axes[1].y) || axes[0].x == 0 || axes[1].y == 0)
    return {};
  const Vector2 unitsPerPixel{2 * axes[3].w / std::abs(axes[0].x * targetSize.x),
                              2 * axes[3].w / std::abs(axes[1].y * targetSize.y)};
  const float pixel = unitsPerPixel.Magnitude() * 0.7071f;
  const float radius = std::max({mask.Radii.x, mask.Radii.y, mask.Radii.z, mask.Radii.w, 0.0f});
  const Vector2 inner = mask.HalfSize - Vector2::One * (radius + pixel / 2 + mask.Softness);
  if (inner.x <= 0 || inner.y <= 0) return {};
  return PixelsWithin(ProjectToPixels(Rect::FromMinMax(-inner, inner), toClipSpace, targetSize));
}

/// Hands the parts of a masked batch that its mask lets wholly through to be drawn without it, as long as the parts
/// stay few.
void LeaveMaskOut(Batch& batch, RectInt unmasked) {
  if (Area(unmasked) < LeastHiddenPixels) return;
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
  if (open.empty() || masked.size() > Batch::MostParts || open.size() > Batch::MostParts) return;
  batch.IsPartlyHidden = true;
  batch.PartCount = static_cast<int>(masked.size());
  std::ranges::copy(masked, batch.Parts.begin());
  batch.UnmaskedPartCount = static_cast<int>(open.size());
  std::ranges::copy(open, batch.UnmaskedParts.begin());
}

}  // namespace

Rect ProjectToPixels(Rect rect, const Matrix4& toClipSpace, Vector2 targetSize) {
  constexpr float Far = 1e6f;
  Vector2 min{Far, Far};
  Vector2 max{-Far, -Far};
  for (const Vector2 corner : {rect.Min(), Vector2{rect.x, rect.YMax()}, rect.Max(), Vector2{rect.XMax(), rect.y}}) {
    const Vector4 clip = toClipSpace.columns[0] * corner.x + toClipSpace.columns[1] * corner.y + toClipSpace.columns[3];
    if (!(clip.w > 0)) return Rect::FromMinMax({-Far, -Far}, {Far, Far});
    const Vector2 pixel = (Vector2{clip.x, clip.y} / clip.w + Vector2::One) * targetSize / 2;
    min = Min(min, pixel);
    max = Max(max, pixel);
  }
  return Rect::FromMinMax(min, max);
}

bool Batch::ReadsBackdrop() const { return Material && Material->GetShader()->ReadsBackdrop(); }

void Batcher::Begin(const Matrix4& viewProjection, Vector2Int targetSize, BatchRules rules) {
  _rules = rules;
  _viewProjection = viewProjection;
  _target = Rect::FromMinMax({}, ToVector2(targetSize));
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _opaque.clear();
  _solid.clear();
}

bool Batcher::Misses(Rect bounds, const DrawState& state) const {
  const Rect scissor = state.Scissor.Intersection(_target);
  return scissor.IsEmpty() ||
         ProjectToPixels(bounds, _viewProjection * state.ToWorld, _target.Size()).Intersection(scissor).IsEmpty();
}

void Batcher::Confine(size_t batch, RectInt area) {
  RectInt& scissor = _batches.at(batch).Scissor;
  const int left = std::max(scissor.x, area.x);
  const int bottom = std::max(scissor.y, area.y);
  const int right = std::min(scissor.x + scissor.width, area.x + area.width);
  const int top = std::min(scissor.y + scissor.height, area.y + area.height);
  scissor = {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

void Batcher::LeaveOutHidden() {
  std::vector<RectInt> hidden;
  std::vector<Batch::PlainQuad> solid;
  auto area = _opaque.rbegin();
  auto own = _solid.rbegin();
  for (size_t index = _batches.size(); index-- > 0;) {
    Batch& batch = _batches[index];
    solid.clear();
    for (; own != _solid.rend() && own->Batch == index; ++own)
      solid.push_back({own->FirstIndex, own->Pixels, own->IsOpaque});
    if (!hidden.empty() || !solid.empty() || batch.ShowingCount > 0) LeaveOut(batch, hidden, solid);
    if (batch.Mask && !batch.Material)
      LeaveMaskOut(batch, UnmaskedPixels(*batch.Mask, _viewProjection, _target.Size()));
    // What a batch reads from below must be there.
    if (batch.ReadsBackdrop()) hidden.clear();
    for (; area != _opaque.rend() && area->Batch == index; ++area) hidden.push_back(area->Pixels);
  }
}

void Batcher::LeaveToOthers(std::span<const RectInt> areas) {
  const auto isFilled = [&](RectInt pixels) {
    return std::ranges::any_of(areas, [&](RectInt area) { return Overlap(area, pixels) == pixels; });
  };
  for (Batch& batch : _batches) {
    std::vector<RectInt> parts = batch.IsPartlyHidden
                                     ? std::vector<RectInt>(batch.Parts.begin(), batch.Parts.begin() + batch.PartCount)
                                     : std::vector<RectInt>{Overlap(batch.Scissor, batch.Reach)};
    bool isCut = CutOut(parts, areas, Batch::MostParts);
    const auto plain = std::span(batch.PlainQuads).first(batch.PlainQuadCount);
    const auto plainKept = std::ranges::remove_if(plain, isFilled, &Batch::PlainQuad::Pixels);
    const auto open = std::span(batch.UnmaskedParts).first(batch.UnmaskedPartCount);
    const auto openKept = std::ranges::remove_if(open, isFilled);
    isCut |= !plainKept.empty() || !openKept.empty();
    if (!isCut) continue;
    batch.PlainQuadCount -= static_cast<int>(plainKept.size());
    batch.UnmaskedPartCount -= static_cast<int>(openKept.size());
    batch.IsPartlyHidden = true;
    batch.PartCount = static_cast<int>(parts.size());
    std::ranges::copy(parts, batch.Parts.begin());
  }
}

void Batcher::KeepSolidClearOf(RectInt pixels) {
  const size_t batch = _batches.size() - 1;
  for (size_t index = _solid.size(); index-- > 0 && _solid[index].Batch == batch;) {
    const SolidArea solid = _solid[index];
    if (Area(Overlap(solid.Pixels, pixels)) == 0) continue;
    std::vector<RectInt> parts;
    Subtract(solid.Pixels, pixels, parts);
    _solid.erase(_solid.begin() + static_cast<ptrdiff_t>(index));
    for (const RectInt part : parts) {
      if (Area(part) >= LeastHiddenPixels) _solid.push_back({batch, solid.FirstIndex, part, solid.IsOpaque});
    }
  }
}

void Batcher::Add(const Mesh& mesh, Rect bounds, const DrawState& state) {
  const Material* material = state.Material;
  const Color32 tint = ToColor32(material ? state.Tint * material->Color : state.Tint);
  const Rect scissor = state.Scissor.Intersection(_target);
  if (mesh.Indices.empty() || tint.a == 0 || scissor.IsEmpty()) return;

  const Matrix4 toClipSpace = _viewProjection * state.ToWorld;
  const Rect covered = ProjectToPixels(bounds, toClipSpace, _target.Size()).Intersection(scissor);
  if (covered.IsEmpty() && IsFlat(mesh)) return;

  const BlendMode blend = material && material->Blend != BlendMode::Normal ? material->Blend : state.Blend;
  // Bounds say where a flat mesh lands, and a pixel more for the rounding.
  const bool isFlat = IsFlat(mesh);
  const RectInt reach =
      isFlat ? Overlap(ToWholePixels(covered.Expanded(1.5f)), ToWholePixels(scissor)) : ToWholePixels(scissor);
  const float share = covered.width * covered.height / (_target.width * _target.height);
  Batch wanted{.IsLarge = share > LargeShare,
               .FillsTarget = share > FillingShare,
               .CoversTarget = share > FillingShare && tint.a == 255 && blend == BlendMode::Normal && !state.Mask &&
                               ToWholePixels(scissor) == ToWholePixels(_target) && CoversAll(mesh, toClipSpace),
               .Multiplies = blend == BlendMode::Multiply,
               .Material = material && material->GetShader() ? material : nullptr,
               .Scissor = ToWholePixels(scissor),
               .Reach = reach,
               .Mask = state.Mask};

  const auto sections = mesh.Sections();
  for (size_t index = 0; index < sections.size(); ++index) {
    const Mesh::Section& section = sections[index];
    const bool isLast = index + 1 == sections.size();
    const size_t vertexEnd = isLast ? mesh.Vertices.size() : sections[index + 1].FirstVertex;
    const size_t indexEnd = isLast ? mesh.Indices.size() : sections[index + 1].FirstIndex;
    if (vertexEnd > mesh.Vertices.size() || indexEnd > mesh.Indices.size() || indexEnd <= section.FirstIndex) continue;

    Texture* texture = section.Texture || !material ? section.Texture.Get() : material->MainTexture.Get();
    wanted.Features = FeaturesOf(section.Shading, texture, state.Mask);
    // A material's shader may sample at coordinates of its own.
    wanted.Shrinks =
        texture && (wanted.Material || Shrinks(mesh, section, indexEnd, *texture, toClipSpace, _target.Size()));
    const size_t batchCount = _batches.size();
    RectInt drawnBefore = _batches.empty() ? RectInt{} : _batches.back().Reach;
    const uint8_t textureNumber = Join(wanted, texture);
    if (_batches.size() != batchCount) drawnBefore = {};
    // A picture read at its full size alone, with no shader of its own, blends nothing in where its texels are clear.
    const size_t quads = (vertexEnd - section.FirstVertex) / 4;
    if (_batches.size() != batchCount && texture && texture->Visible() && !texture->Repeats() && !wanted.Material &&
        section.Shading == Shading::Picture && (!wanted.Shrinks || wanted.FillsTarget) &&
        vertexEnd - section.FirstVertex == 4 && indexEnd - section.FirstIndex == 6) {
      Batch& batch = _batches.back();
      const std::vector<RectInt> bands =
          ShowingBands(std::span<const Vertex, 4>(&mesh.Vertices[section.FirstVertex], 4), *texture, toClipSpace,
                       _target.Size(), Overlap(batch.Scissor, batch.Reach));
      batch.ShowingCount = static_cast<int>(bands.size());
      std::ranges::copy(bands, batch.Showing.begin());
    }
    const auto firstIndex = static_cast<uint32_t>(_indices.size());
    // Quads that keep to four vertices each, as pictures and boxes are made.
    if (material || quads * 4 != vertexEnd - section.FirstVertex || quads * 6 != indexEnd - section.FirstIndex) {
      KeepSolidClearOf(reach);
    } else {
      for (size_t quad = 0; quad < quads; ++quad) {
        const size_t firstVertex = section.FirstVertex + quad * 4;
        const RectInt box =
            isFlat ? Overlap(ToWholePixels(ProjectToPixels(BoundsOf(std::span(mesh.Vertices).subspan(firstVertex, 4)),
                                                           toClipSpace, _target.Size())
                                               .Expanded(1.5f)),
                             wanted.Scissor)
                   : reach;
        KeepSolidClearOf(box);
        const std::optional<Rect> inside =
            SolidInside(mesh, section, firstVertex, section.FirstIndex + quad * 6, toClipSpace, _target.Size(), tint);
        const RectInt pixels = inside ? Overlap(PixelsWithin(*inside), wanted.Scissor) : RectInt{};
        if (Area(pixels) >= LeastHiddenPixels) {
          const bool isOpaque = Tinted(mesh.Vertices[firstVertex].Color, tint).a == 255;
          if (isOpaque && blend == BlendMode::Normal && !state.Mask) _opaque.push_back({_batches.size() - 1, pixels});
          // What the batch drew there before shows through a quad that lets it.
          if (isOpaque || Area(Overlap(pixels, drawnBefore)) == 0) {
            _solid.push_back({_batches.size() - 1, firstIndex + static_cast<uint32_t>(quad * 6), pixels,
                              isOpaque && blend == BlendMode::Normal && !state.Mask});
          }
        }
        drawnBefore = Union(drawnBefore, box);
      }
    }

    const auto shift = static_cast<uint32_t>(_vertices.size()) - section.FirstVertex;
    for (size_t at = section.FirstVertex; at < vertexEnd; ++at) {
      _vertices.push_back({mesh.Vertices[at], section.Shading, textureNumber, blend != BlendMode::Additive});
      Vertex& vertex = _vertices.back().Vertex;
      vertex.Position = state.ToWorld.MultiplyPoint(vertex.Position);
      if (tint == White32) continue;
      vertex.Color = Tinted(vertex.Color, tint);
      vertex.OutlineColor = Tinted(vertex.OutlineColor, tint);
    }

    // A stray index or a partial triangle must not reach the graphics card, nor disturb the meshes that follow.
    const auto count = static_cast<uint32_t>((indexEnd - section.FirstIndex) / 3 * 3);
    const auto lastVertex = static_cast<uint32_t>(_vertices.size() - 1);
    const size_t first = _indices.size();
    _indices.resize(first + count);
    for (uint32_t at = 0; at < count; ++at) {
      _indices[first + at] = std::min(mesh.Indices[section.FirstIndex + at] + shift, lastVertex);
    }
    _batches.back().IndexCount += count;
  }
}

uint8_t Batcher::Join(const Batch& wanted, Texture* texture) {
  if (!_batches.empty() && !wanted.CoversTarget && !_batches.back().CoversTarget) {
    Batch& last = _batches.back();
    const auto used = std::span(last.Textures).first(last.TextureCount);
    const auto slot = static_cast<int>(std::ranges::find(used, texture) - used.begin());
    const int textureCount = texture ? std::max(last.TextureCount, slot + 1) : last.TextureCount;
    const uint8_t features = last.Features | wanted.Features | (textureCount > 1 ? Batch::ManyTextures : 0);

    const bool sameState = last.Material == wanted.Material && last.Scissor == wanted.Scissor &&
                           last.Mask == wanted.Mask && last.Multiplies == wanted.Multiplies &&
                           last.FillsTarget == wanted.FillsTarget;
    const bool burdensLarge =
        (last.IsLarge && features != last.Features) || (wanted.IsLarge && features != wanted.Features);
    const bool mixesGlyphs = _rules.KeepsGlyphsApart && ((last.Features ^ wanted.Features) & Batch::Glyphs);
    if (sameState && !burdensLarge && !mixesGlyphs && textureCount <= (wanted.Material ? 1 : _rules.TextureSlots)) {
      // What joins it may be drawn anywhere.
      last.ShowingCount = 0;
      last.Features = features;
      last.IsLarge |= wanted.IsLarge;
      last.Shrinks |= wanted.Shrinks;
      last.Reach = Union(last.Reach, wanted.Reach);
      last.TextureCount = textureCount;
      if (!texture) return 0;
      last.Textures[slot] = texture;
      return static_cast<uint8_t>(slot + 1);
    }
  }

  Batch& batch = _batches.emplace_back(wanted);
  batch.FirstIndex = static_cast<uint32_t>(_indices.size());
  batch.Textures[0] = texture;
  batch.TextureCount = texture ? 1 : 0;
  return static_cast<uint8_t>(batch.TextureCount);
}

}  // namespace Engine
