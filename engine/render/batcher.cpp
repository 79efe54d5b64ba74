/*
 * Gathers meshes into shared vertex and index lists, cut into batches that each keep one drawing
 * state. Begin resets the lists, then Add brings vertices into world space and asks Join whether a
 * section continues the last batch or opens a new one, so the drawing order stays as it was. Add
 * also notes, by batch index, which pixels are covered by opaque or plain quads. LeaveOutHidden
 * walks the batches from the top down and uses these notes to leave out what is hidden; it relies
 * on the notes being in batch order. LeaveToOthers cuts given areas out of a range of batches.
 */
#include "engine/render/batcher.h"

#include <bit>
#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/render/hidden_areas.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

using namespace HiddenAreas;

/// Above this share of the target, a draw call of its own costs less than running a general shader over the pixels.
constexpr float LargeShare = 1.0f / 24;
// Above this share of the target a mesh counts as filling it, and Join keeps such batches apart
// from the rest.
constexpr float FillingShare = 0.6f;

RectInt ToWholePixels(Rect rect) {
  const auto round = [](float value) { return static_cast<int>(value + 0.5f); };
  return {round(rect.x), round(rect.y), round(rect.XMax()) - round(rect.x), round(rect.YMax()) - round(rect.y)};
}

uint8_t FeaturesOf(Shading shading, const Texture* texture, const MaskShape* mask) {
  return (shading == Shading::Shape ? Batch::Shapes : 0) | (shading == Shading::Glyph ? Batch::Glyphs : 0) |
         (texture ? Batch::OneTexture : 0) | (mask ? Batch::Masked : 0);
}

// Bounds can stand for a mesh only if this holds, since ProjectToPixels takes z as 0.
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
    // A corner that is see-through, behind the eye or beyond the clip depth rules the quad out.
    // The negated comparison also catches a w that is not a number.
    if (mesh.Vertices[index].Color.a < 255 || !(clip.w > 0) || std::abs(clip.z) > clip.w) return false;
    quad[index] = Vector2{clip.x, clip.y} / clip.w;
  }
  // The sign of the winding lets the test below work for quads of either orientation. A quad that
  // fits the target exactly has the target's corners on its edges, where the cross product is 0,
  // so the tolerance absorbs rounding.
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
  // Slightly less than 2^0.9, which is about 1.87, so that borderline cases count as shrunk.
  constexpr float MostTexelsAtFullSize = 1.8f;
  const Vector2 texels = texture.Size();
  for (size_t first = section.FirstIndex; first + 2 < indexEnd; first += 3) {
    std::array<Vector2, 3> pixels;
    std::array<Vector2, 3> uvs;
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t index = mesh.Indices[first + corner];
      // An index out of range cannot be measured, so the cautious answer is given.
      if (index >= mesh.Vertices.size()) return true;
      const Vector3 point = mesh.Vertices[index].Position;
      const auto& axes = toClipSpace.columns;
      const Vector4 clip = axes[0] * point.x + axes[1] * point.y + axes[2] * point.z + axes[3];
      // Unless w is 1, the texel scale may vary across the triangle, and one pair of gradients
      // could not describe it.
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
    // Squared lengths spare the root. A picture 200 texels wide on 100 pixels moves 2 texels per
    // pixel, and 4 exceeds 3.24; on 160 pixels it moves 1.25, and 1.5625 does not.
    if (std::max(alongX.SqrMagnitude(), alongY.SqrMagnitude()) > MostTexelsAtFullSize * MostTexelsAtFullSize)
      return true;
  }
  return false;
}

}  // namespace

Rect ProjectToPixels(Rect rect, const Matrix4& toClipSpace, Vector2 targetSize) {
  constexpr float Far = 1e6f;
  Vector2 min{Far, Far};
  Vector2 max{-Far, -Far};
  for (const Vector2 corner : {rect.Min(), Vector2{rect.x, rect.YMax()}, rect.Max(), Vector2{rect.XMax(), rect.y}}) {
    // The third column is left out because the rect lies at z 0.
    const Vector4 clip = toClipSpace.columns[0] * corner.x + toClipSpace.columns[1] * corner.y + toClipSpace.columns[3];
    // A corner behind the eye has no usable projection. The huge rect returned instead overlaps
    // the whole target, so that callers do not discard something that may be visible.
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

// Judges by the bounds at z 0, so the answer holds for flat meshes; Add asks IsFlat before it
// trusts the same test.
bool Batcher::Misses(Rect bounds, const DrawState& state) const {
  const Rect scissor = state.Scissor.Intersection(_target);
  return scissor.IsEmpty() ||
         ProjectToPixels(bounds, _viewProjection * state.ToWorld, _target.Size()).Intersection(scissor).IsEmpty();
}

// Can only narrow a scissor. Without an overlap the size becomes 0 instead of negative: a scissor
// from 0 to 100 and an area from 150 to 200 give left 150, right 100 and width 0.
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
  // Both cursors run backwards in step with the batches, which works because Add appends notes
  // with batch indexes that never fall.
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
    // A batch's own opaque areas are added only after it has been dealt with, so they hide the
    // batches below and not the batch itself.
    for (; area != _opaque.rend() && area->Batch == index; ++area) hidden.push_back(area->Pixels);
  }
}

// Narrows the batches from first up to, but not including, end. Their parts lose the given areas,
// or are limited to their overlap with rest if that leaves fewer pixels. An empty rest sets no
// such limit.
void Batcher::LeaveToOthers(std::span<const RectInt> areas, size_t first, size_t end, std::span<const RectInt> rest) {
  const auto total = [](const std::vector<RectInt>& parts) {
    return std::accumulate(parts.begin(), parts.end(), int64_t{0},
                           [](int64_t sum, RectInt part) { return sum + Area(part); });
  };
  const auto isFilled = [&](RectInt pixels) {
    return std::ranges::any_of(areas, [&](RectInt area) { return Overlap(area, pixels) == pixels; });
  };
  // Both limits are clamped to the list, and first to end, so the unsigned difference below cannot
  // wrap around.
  end = std::min(end, _batches.size());
  for (Batch& batch : std::span(_batches).subspan(std::min(first, end), end - std::min(first, end))) {
    // Cuts from an earlier call are built upon; a batch not cut so far starts as one rect.
    std::vector<RectInt> parts = batch.IsPartlyHidden
                                     ? std::vector<RectInt>(batch.Parts.begin(), batch.Parts.begin() + batch.PartCount)
                                     : std::vector<RectInt>{Overlap(batch.Scissor, batch.Reach)};
    std::vector<RectInt> within;
    if (!rest.empty()) {
      for (const RectInt part : parts) {
        for (const RectInt area : rest) {
          if (const RectInt overlap = Overlap(part, area); Area(overlap) > 0) within.push_back(overlap);
        }
      }
    }
    bool isCut = CutOut(parts, areas, Batch::MostParts);
    // If cutting leaves 9000 pixels and the overlap with rest has 2000, the overlap is taken,
    // provided it has no more than MostParts pieces.
    if (!rest.empty() && within.size() <= Batch::MostParts && total(within) < total(parts)) {
      parts = std::move(within);
      isCut = true;
    }
    const auto plain = std::span(batch.PlainQuads).first(batch.PlainQuadCount);
    // The call moves the quads that stay to the front and returns the tail behind them, so the
    // size of plainKept is the number that goes. The same holds for openKept.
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

// Takes pixels that are about to be drawn over out of the current batch's solid areas, as their
// plain colour can no longer be relied on. Must run after Join, which ensures that there is a
// batch.
void Batcher::KeepSolidClearOf(RectInt pixels) {
  const size_t batch = _batches.size() - 1;
  // Going backwards makes it possible to erase and append on the way: the remaining parts land at
  // the end, behind the index, and are not visited again. They carry the same batch index, so the
  // order by batch survives.
  for (size_t index = _solid.size(); index-- > 0 && _solid[index].Batch == batch;) {
    // A copy, because the erase and the appends below would invalidate a reference.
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
  // Bounds are enough to discard a flat mesh only; one with depth may land elsewhere and goes on.
  if (covered.IsEmpty() && IsFlat(mesh)) return;

  // The material's blend mode wins unless it is Normal, in which case the state decides.
  const BlendMode blend = material && material->Blend != BlendMode::Normal ? material->Blend : state.Blend;
  // Bounds say where a flat mesh lands, and a pixel more for the rounding.
  const bool isFlat = IsFlat(mesh);
  const RectInt reach =
      isFlat ? Overlap(ToWholePixels(covered.Expanded(1.5f)), ToWholePixels(scissor)) : ToWholePixels(scissor);
  // On a target of 1920 by 1080, LargeShare comes to 86400 pixels, so a mesh covering 400 by 300
  // is large.
  const float share = covered.width * covered.height / (_target.width * _target.height);
  Batch wanted{.IsLarge = share > LargeShare,
               .Pixels = covered.width * covered.height,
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
    // A section reaches up to the start of the next one, and the last up to the end of the mesh.
    const size_t vertexEnd = isLast ? mesh.Vertices.size() : sections[index + 1].FirstVertex;
    const size_t indexEnd = isLast ? mesh.Indices.size() : sections[index + 1].FirstIndex;
    // Skipped before Join, so that a malformed or empty section does not open a batch.
    if (vertexEnd > mesh.Vertices.size() || indexEnd > mesh.Indices.size() || indexEnd <= section.FirstIndex) continue;

    // A section's own texture comes first; the material's is used where it has none.
    Texture* texture = section.Texture || !material ? section.Texture.Get() : material->MainTexture.Get();
    wanted.Features = FeaturesOf(section.Shading, texture, state.Mask);
    // A material's shader may sample at coordinates of its own.
    wanted.Shrinks =
        texture && (wanted.Material || Shrinks(mesh, section, indexEnd, *texture, toClipSpace, _target.Size()));
    const size_t batchCount = _batches.size();
    // Read before Join, which widens the last batch's reach by this mesh. If a new batch is
    // opened, nothing was drawn in it before and the rect is emptied.
    RectInt drawnBefore = _batches.empty() ? RectInt{} : _batches.back().Reach;
    const uint8_t textureNumber = Join(wanted, texture);
    if (_batches.size() != batchCount) drawnBefore = {};
    // A picture read at its full size alone, with no shader of its own, blends nothing in where its texels are clear.
    const size_t quads = (vertexEnd - section.FirstVertex) / 4;
    // The bands describe a batch of a single quad. Join sets ShowingCount back to 0 as soon as
    // something else is added to it.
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
      // With a material or another vertex layout the single quads are not examined, so the whole
      // reach counts as drawn over.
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
        // Comes before the quad's own solid area is noted, or it would cut that away too.
        KeepSolidClearOf(box);
        const std::optional<Rect> inside =
            SolidInside(mesh, section, firstVertex, section.FirstIndex + quad * 6, toClipSpace, _target.Size(), tint);
        const RectInt pixels = inside ? Overlap(PixelsWithin(*inside), wanted.Scissor) : RectInt{};
        if (Area(pixels) >= LeastHiddenPixels) {
          const bool isOpaque = Tinted(mesh.Vertices[firstVertex].Color, tint).a == 255;
          // Only an unmasked quad with full alpha and normal blending hides lower batches. The
          // solid list below also accepts others, and records in its last field whether these
          // conditions hold.
          if (isOpaque && blend == BlendMode::Normal && !state.Mask) _opaque.push_back({_batches.size() - 1, pixels});
          // What the batch drew there before shows through a quad that lets it.
          if (isOpaque || Area(Overlap(pixels, drawnBefore)) == 0) {
            // The index counts in the shared list: with 12 indices there already, the second quad
            // of the section starts at 18.
            _solid.push_back({_batches.size() - 1, firstIndex + static_cast<uint32_t>(quad * 6), pixels,
                              isOpaque && blend == BlendMode::Normal && !state.Mask});
          }
        }
        // An opaque picture hides what lies below it, though it paints no plain colour.
        const std::optional<Rect> picture =
            inside || !texture || blend != BlendMode::Normal || state.Mask
                ? std::nullopt
                : OpaquePictureInside(mesh, section, *texture, firstVertex, section.FirstIndex + quad * 6, toClipSpace,
                                      _target.Size(), tint);
        if (const RectInt hides = picture ? Overlap(PixelsWithin(*picture), wanted.Scissor) : RectInt{};
            Area(hides) >= LeastHiddenPixels)
          _opaque.push_back({_batches.size() - 1, hides});
        // Later quads of this section must see this one as drawn before them.
        drawnBefore = Union(drawnBefore, box);
      }
    }

    // Turns mesh indices into shared ones: with 100 vertices present and a section starting at 8,
    // the shift is 92 and index 10 becomes 102. Where the section starts beyond the shared count,
    // the unsigned shift wraps, and adding it to an index wraps back.
    const auto shift = static_cast<uint32_t>(_vertices.size()) - section.FirstVertex;
    for (size_t at = section.FirstVertex; at < vertexEnd; ++at) {
      _vertices.push_back({mesh.Vertices[at], section.Shading, textureNumber, blend != BlendMode::Additive});
      Vertex& vertex = _vertices.back().Vertex;
      // Meshes with different transforms can share a batch, so each transform is applied here.
      vertex.Position = state.ToWorld.MultiplyPoint(vertex.Position);
      if (tint == White32) continue;
      vertex.Color = Tinted(vertex.Color, tint);
      vertex.OutlineColor = Tinted(vertex.OutlineColor, tint);
    }

    // A stray index or a partial triangle must not reach the graphics card, nor disturb the meshes that follow.
    const auto count = static_cast<uint32_t>((indexEnd - section.FirstIndex) / 3 * 3);
    // Belongs to the vertices just added, so a stray index that is clamped to it does not reach
    // beyond them.
    const auto lastVertex = static_cast<uint32_t>(_vertices.size() - 1);
    const size_t first = _indices.size();
    _indices.resize(first + count);
    for (uint32_t at = 0; at < count; ++at) {
      _indices[first + at] = std::min(mesh.Indices[section.FirstIndex + at] + shift, lastVertex);
    }
    // The section's indices were appended at the end, so the batch's range stays unbroken, whether
    // it was joined or new.
    _batches.back().IndexCount += count;
  }
}

// Finds the batch for a section and returns the number its vertices carry for their texture: 0 for
// none, otherwise the slot plus 1. Add must call it before appending indices, because a new batch
// takes its start from the current end of the list.
uint8_t Batcher::Join(const Batch& wanted, Texture* texture) {
  if (!_batches.empty() && !wanted.CoversTarget && !_batches.back().CoversTarget) {
    Batch& last = _batches.back();
    const auto used = std::span(last.Textures).first(last.TextureCount);
    // A texture not used yet gives the first free slot. With A and B in use, C gets slot 2 and
    // raises the count to 3, while A gets slot 0 and leaves it at 2.
    const auto slot = static_cast<int>(std::ranges::find(used, texture) - used.begin());
    const int textureCount = texture ? std::max(last.TextureCount, slot + 1) : last.TextureCount;
    const uint8_t features = last.Features | wanted.Features | (textureCount > 1 ? Batch::ManyTextures : 0);

    const bool sameState = last.Material == wanted.Material && last.Scissor == wanted.Scissor &&
                           last.Mask == wanted.Mask && last.Multiplies == wanted.Multiplies &&
                           last.FillsTarget == wanted.FillsTarget;
    // In a joint batch, the pixels of both sides are drawn with the features of both. A side that
    // gains features counts with its pixels, and a large one must gain none. If 5000 pixels would
    // take on glyphs for the sake of a small label, those 5000 are held against the limit.
    const bool burdensLarge =
        (last.IsLarge && features != last.Features) || (wanted.IsLarge && features != wanted.Features) ||
        (features != last.Features ? last.Pixels : 0) + (features != wanted.Features ? wanted.Pixels : 0) >
            _rules.MostBurdenedPixels;
    // The exclusive or leaves the glyph bit set only if one side has glyphs and the other has
    // none.
    const bool mixesGlyphs = _rules.KeepsGlyphsApart && ((last.Features ^ wanted.Features) & Batch::Glyphs);
    // A batch with a shader of its own may hold one texture only.
    if (sameState && !burdensLarge && !mixesGlyphs && textureCount <= (wanted.Material ? 1 : _rules.TextureSlots)) {
      // What joins it may be drawn anywhere.
      last.ShowingCount = 0;
      last.Features = features;
      last.IsLarge |= wanted.IsLarge;
      last.Pixels += wanted.Pixels;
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
