#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/bitmap.h"

/// The rectangles of whole pixels that a batch may leave undrawn: what later opaque batches hide, what its mask lets
/// wholly through, what of a mostly clear picture shows. They are kept few, since each part of a batch costs the
/// rasteriser another pass over its triangles.
namespace Engine::HiddenAreas {

/// A batch is drawn in parts around an opaque area only when that hides at least so many of its pixels.
constexpr int LeastHiddenPixels = 64 * 64;

inline Color32 Tinted(Color32 color, Color32 tint) {
  return {MultiplyBytes(color.r, tint.r), MultiplyBytes(color.g, tint.g), MultiplyBytes(color.b, tint.b),
          MultiplyBytes(color.a, tint.a)};
}

int Area(RectInt rect);
RectInt Overlap(RectInt a, RectInt b);
RectInt Union(RectInt a, RectInt b);
/// The pixels whose centres lie well inside `rect`.
RectInt PixelsWithin(Rect rect);
/// Where a quad of a section comes to its one colour in every pixel, when it is upright and of one colour without a
/// texture: all of it as a picture, and as a rounded box the part inside its corners, its outline and its smoothed
/// edge, where the shader gives the plain colour. None for a mesh of another kind, or a quad without such a part.
std::optional<Rect> SolidInside(const Mesh& mesh, const Mesh::Section& section, size_t firstVertex, size_t firstIndex,
                                const Matrix4& toClipSpace, Vector2 targetSize, Color32 tint);
/// Where a quad of a section hides what lies below it, when it is upright and shows an opaque picture at full alpha in
/// every corner, whatever their colours. None for a picture that is not yet known to be opaque, or a camera's, which is
/// drawn after the frame is sorted.
std::optional<Rect> OpaquePictureInside(const Mesh& mesh, const Mesh::Section& section, const Texture& texture,
                                        size_t firstVertex, size_t firstIndex, const Matrix4& toClipSpace,
                                        Vector2 targetSize, Color32 tint);
/// Puts into `parts` what of `whole` lies outside `hole`, in at most four rectangles.
void Subtract(RectInt whole, RectInt hole, std::vector<RectInt>& parts);
/// Cuts the holes, largest first, out of the parts where each takes enough, as long as the parts stay no more than
/// `most`. Returns whether any hole was cut out.
bool CutOut(std::vector<RectInt>& parts, std::span<const RectInt> holes, size_t most);
/// Where one quad of a picture shows texels that are not clear, as bands of whole pixels across the target within
/// `reach`; none when they would leave out too little to pay for their passes. Each band is wide enough for every
/// pixel whose centre lands on a cell that shows.
std::vector<RectInt> ShowingBands(std::span<const Vertex, 4> corners, const Texture& texture,
                                  const Matrix4& toClipSpace, Vector2 targetSize, RectInt reach);
/// Hands to plain quads what of their solid areas later batches leave to be seen, and leaves those areas and the ones
/// that later batches hide out of the batch, as long as the parts are few.
void LeaveOut(Batch& batch, std::vector<RectInt> hidden, std::span<const Batch::PlainQuad> solid);
/// The pixels where a mask without a texture lets everything through: the inside of its box past its corners, its
/// soft edge and a pixel's smoothing. None when it is turned or seen in perspective.
RectInt UnmaskedPixels(const MaskShape& mask, const Matrix4& viewProjection, Vector2 targetSize);
/// Hands the parts of a masked batch that its mask lets wholly through to be drawn without it, as long as the parts
/// stay few.
void LeaveMaskOut(Batch& batch, RectInt unmasked);

}  // namespace Engine::HiddenAreas
