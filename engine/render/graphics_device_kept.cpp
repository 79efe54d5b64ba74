#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ranges>

#include "engine/render/hidden_areas.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

/// Keeping the ground's pixels costs a frame a little extra, which a picture that only pauses would not repay.
constexpr int FramesUntilStill = 3;
/// A ground that stays this long is still, rather than one of a run of changes such as a fade.
constexpr int LongStillFrames = 30;
/// How many grounds that gave way are kept for their turn to come again, and for how many frames.
constexpr size_t MostFormerGrounds = 2;
constexpr int FormerGroundFrames = 300;
/// How long the pixels of a former ground that was let go wait to be lent to the next ground that is kept.
constexpr int SpareGroundFrames = 60 * 15;
/// A shader over fewer pixels than this costs less than keeping its pixels would save.
constexpr int LeastKeptPixels = 64 * 64;
/// The software rasteriser shades a pixel from values that it works out at the corner of its tile of this many pixels
/// square, so a drawing moved by whole tiles comes out the same to the last bit.
constexpr int RasterTile = 64;
/// The most pictures over the ground that are kept with it.
constexpr size_t MostKeptOver = 4;

/// Adds the bits of a value to a description of what decides a batch's pixels.
template <class T>
void AddWords(std::vector<uint32_t>& inputs, const T& value) {
  const auto* words = reinterpret_cast<const uint32_t*>(&value);
  inputs.insert(inputs.end(), words, words + sizeof value / sizeof(uint32_t));
}

/// The bits of a batch's vertices, in the order of its triangles.
void AddTriangles(std::vector<uint32_t>& inputs, const Batcher& batcher, const Batch& batch) {
  for (uint32_t at = batch.FirstIndex; at < batch.FirstIndex + batch.IndexCount; ++at) {
    const BatchVertex& corner = batcher.Vertices()[batcher.Indices()[at]];
    const Vertex& vertex = corner.Vertex;
    AddWords(inputs, vertex.Position);
    AddWords(inputs, vertex.Color);
    AddWords(inputs, vertex.Uv);
    AddWords(inputs, vertex.Uv1);
    AddWords(inputs, vertex.Parameters);
    AddWords(inputs, vertex.OutlineColor);
    AddWords(inputs, vertex.Softness);
    AddWords(inputs,
             std::array<uint8_t, 4>{static_cast<uint8_t>(corner.Shading), corner.TextureNumber, corner.Covers, 0});
  }
}

}  // namespace

// Filtering a picture over the whole screen is a third of a software rasteriser's frame, and copying is nearly free.
size_t GraphicsDevice::DrawGround(const Batcher& batcher, const Batch& batch, RenderTexture* target,
                                  std::span<const Batch> over) {
  const Vector2Int size = SizeOf(target);
  if (!_keepsGround || !batch.Textures[0] || !FollowGround(batcher, batch, size, over, true)) {
    Draw(batcher, {&batch, 1}, target);
    return 0;
  }
  // Only where it shows: what later batches hide and the cells copied from the last frame would be copied over. What
  // is kept over it lies within it, and shows where it does.
  const size_t drawnOver = _ground.KeptOver;
  if (!batch.IsPartlyHidden || ToVector2(size) != batcher.TargetSize()) {
    Copy(_ground.Pixels.Get(), target);
    return drawnOver;
  }
  if (target) target->_isOpaque = _ground.Pixels->_isOpaque;
  const auto copy = [&](RectInt area) {
    EachLimited(area, target, [&](RectInt part) {
      if (part.width > 0 && part.height > 0) CopyArea(_ground.Pixels.Get(), target, part);
    });
  };
  const auto copyParts = [&](const Batch& drawn) {
    for (const RectInt part : std::span(drawn.Parts).first(drawn.PartCount)) copy(part);
    for (const RectInt part : std::span(drawn.UnmaskedParts).first(drawn.UnmaskedPartCount)) copy(part);
    for (const Batch::PlainQuad& quad : std::span(drawn.PlainQuads).first(drawn.PlainQuadCount)) copy(quad.Pixels);
  };
  copyParts(batch);
  // What is kept over it is not drawn, so its pixels come from the copy too, also where an opaque one hides the ground.
  for (const Batch& above : over.first(drawnOver)) {
    if (above.IsPartlyHidden) {
      copyParts(above);
    } else {
      copy(HiddenAreas::Overlap(above.Scissor, above.Reach));
    }
  }
  return drawnOver;
}

bool GraphicsDevice::FollowGround(const Batcher& batcher, const Batch& batch, Vector2Int size,
                                  std::span<const Batch> over, bool mayKeep) {
  const Texture* picture = batch.Textures[0];
  Ground::Description look{batcher.ViewProjection(), size, picture->_uploadNumber};
  for (uint32_t corner = 0; corner < 4; ++corner) {
    const Vertex& vertex = batcher.Vertices()[batcher.Indices()[batch.FirstIndex] + corner].Vertex;
    look.Corners[corner] = {vertex.Position, vertex.Uv, vertex.Color};
  }
  if (look != _ground.Look) ChangeGround(look, *picture);
  _ground.LastFrame = _frame;
  // The pictures over it that have stayed as they are as long as a ground must to be kept, from the lowest up.
  size_t still = 0;
  std::vector<std::pair<std::vector<uint32_t>, int>> lying;
  for (size_t index = 0; index < std::min(over.size(), MostKeptOver); ++index) {
    std::optional<std::vector<uint32_t>> inputs = DescribeOver(batcher, over[index]);
    if (!inputs) break;
    const bool stayed = index < _ground.Over.size() && _ground.Over[index].first == *inputs;
    const int frames = stayed ? _ground.Over[index].second + 1 : 0;
    if (still == index && frames + 1 >= FramesUntilStill) ++still;
    lying.emplace_back(std::move(*inputs), frames);
  }
  // Those kept that have changed leave its pixels out of date.
  const auto changed = [&](size_t index) { return index >= lying.size() || lying[index].second == 0; };
  if (_ground.IsKept && std::ranges::any_of(std::views::iota(size_t{0}, _ground.KeptOver), changed)) {
    _ground.IsKept = false;
    _ground.StillFrames = 0;
  } else if (_ground.IsKept && still > _ground.KeptOver) {
    // More has come to rest over it: kept anew with them.
    _ground.IsKept = false;
  }
  _ground.Over = std::move(lying);
  _ground.StillFrames = std::min(_ground.StillFrames + 1, LongStillFrames);
  if (!_ground.IsKept) {
    if (_ground.StillFrames < FramesUntilStill || !mayKeep) return false;
    if (!_ground.Pixels || SizeOf(_ground.Pixels.Get()) != size) {
      const bool spareFits = _spareGround.first && SizeOf(_spareGround.first.Get()) == size;
      _ground.Pixels = spareFits ? std::exchange(_spareGround, {}).first : Borrow(size);
    }
    _ground.Pixels->_isOpaque = false;
    _ground.IsKept = true;
    _ground.KeptOver = still;
    // Kept while what lies over it moves, so whole.
    const auto whole = [](Batch drawn) {
      drawn.IsPartlyHidden = false;
      drawn.PlainQuadCount = 0;
      drawn.UnmaskedPartCount = 0;
      return drawn;
    };
    std::vector<Batch> kept{whole(batch)};
    for (const Batch& above : over.first(still)) kept.push_back(whole(above));
    Draw(batcher, kept, _ground.Pixels.Get());
  }
  return true;
}

void GraphicsDevice::FollowHiddenGround(const Batcher& batcher, const Batch& batch, Vector2Int targetSize,
                                        std::span<const Batch> over, bool hasRoom) {
  if (_keepsGround && batch.Textures[0]) FollowGround(batcher, batch, targetSize, over, hasRoom);
}

std::optional<std::vector<uint32_t>> GraphicsDevice::DescribeOver(const Batcher& batcher, const Batch& batch) const {
  // A plain picture or colour, blended as usual and cut by nothing but its scissor, comes out the same over the same
  // pixels.
  if (batch.Material || batch.Mask || batch.Multiplies || batch.CoversTarget ||
      (batch.Features & ~Batch::OneTexture) != 0 || batch.ShowingCount > 0)
    return std::nullopt;
  std::vector<uint32_t> inputs;
  const auto add = [&inputs](const auto& value) { AddWords(inputs, value); };
  add(batch.Scissor);
  add(batcher.ViewProjection());
  AddTriangles(inputs, batcher, batch);
  add(static_cast<uint32_t>(batch.Features) | static_cast<uint32_t>(batch.TextureCount) << 8 |
      static_cast<uint32_t>(batch.Shrinks) << 16 | static_cast<uint32_t>(batch.FillsTarget) << 17);
  for (int slot = 0; slot < batch.TextureCount; ++slot) {
    const Texture* texture = batch.Textures[slot];
    // A target's pixels may change without a new upload.
    if (!texture || dynamic_cast<const RenderTexture*>(texture)) return std::nullopt;
    add(reinterpret_cast<uintptr_t>(texture));
    add(texture->_uploadNumber);
    add(static_cast<uint32_t>(texture->_staleTop < texture->_staleBottom));
  }
  return inputs;
}

void GraphicsDevice::ChangeGround(const Ground::Description& look, const Texture& picture) {
  const auto former = std::ranges::find(_formerGrounds, look, &Ground::Look);
  if (former != _formerGrounds.end()) {
    Ground returning = std::move(*former);
    _formerGrounds.erase(former);
    if (_ground.IsKept) _formerGrounds.insert(_formerGrounds.begin(), std::move(_ground));
    _ground = std::move(returning);
    return;
  }
  // One that takes the place of a ground which had stayed for a while, as a club's stage takes another's, is likely to
  // stay in its turn; another picture that takes the place of a kept one that had just come, to give way to it again.
  // Either is kept at once, so that its picture is read once and not in each of the next frames as well. A ground that
  // fades, moves or plays changes its picture's look, not its picture.
  const bool tookAStillPlace = _ground.StillFrames >= LongStillFrames;
  const bool takesTurns = _ground.IsKept && !tookAStillPlace && &picture != _ground.Picture;
  Ref<RenderTexture> pixels;
  if (takesTurns) {
    _formerGrounds.insert(_formerGrounds.begin(), std::move(_ground));
    if (_formerGrounds.size() > MostFormerGrounds) {
      pixels = std::move(_formerGrounds.back().Pixels);
      _formerGrounds.pop_back();
    }
  } else {
    pixels = std::move(_ground.Pixels);
  }
  _ground = {.Look = look,
             .Pixels = std::move(pixels),
             .StillFrames = tookAStillPlace || takesTurns ? FramesUntilStill - 1 : 0,
             .Picture = &picture};
}

void GraphicsDevice::ForgetFormerGrounds() {
  std::erase_if(_formerGrounds, [this](Ground& former) {
    if (_frame - former.LastFrame <= FormerGroundFrames) return false;
    if (former.Pixels) _spareGround = {std::move(former.Pixels), _frame};
    return true;
  });
  if (_spareGround.first && _frame - _spareGround.second > SpareGroundFrames) _spareGround = {};
}

bool GraphicsDevice::DrawKept(const Batcher& batcher, const Batch& batch, RenderTexture* target) {
  const Shader* shader = batch.Material ? batch.Material->GetShader() : nullptr;
  const Vector2Int size = SizeOf(target);
  // Only the plain drawing of the parts that later batches leave in view is kept, at the batcher's own size.
  if (!_keepsStillShading || !shader || !shader->KeepsItsLook() || batch.Mask || batch.Multiplies ||
      batch.PlainQuadCount > 0 || batch.UnmaskedPartCount > 0 || ToVector2(size) != batcher.TargetSize())
    return false;
  StillShading::Description look = Describe(batcher, batch, target);
  if (look.Box.width * look.Box.height < LeastKeptPixels) return false;

  auto kept = std::ranges::find_if(_stillShadings, [&](const StillShading& still) {
    return still.Target == target && still.Look.Material == batch.Material;
  });
  if (kept == _stillShadings.end()) kept = _stillShadings.insert(kept, {.Target = target});
  // A material drawn twice in a frame differs from itself, and is shaded each time.
  if (kept->LastFrame == _frame || kept->Look != look) {
    // Pixels shown earlier in this frame are not drawn over before it is done.
    Ref<RenderTexture> spare = kept->Pixels && kept->LastFrame != _frame ? kept->Pixels : kept->Spare;
    *kept = {.Target = target, .Look = std::move(look), .Spare = std::move(spare)};
  }
  kept->LastFrame = _frame;
  if (!kept->Pixels) {
    if (++kept->StillFrames < FramesUntilStill) return false;
    kept->Pixels = ShadeAlone(batcher, batch, kept->Look.Box, size, std::move(kept->Spare));
  }

  // Its pixels go where they were shaded, on whole pixels, over the same parts.
  const RectInt box = kept->Look.Box;
  const auto toClip = [size](int x, int y) {
    return Vector2{static_cast<float>(x) / static_cast<float>(size.x),
                   static_cast<float>(y) / static_cast<float>(size.y)} *
               2 -
           Vector2::One;
  };
  const Texture& pixels = *kept->Pixels;
  const Vector2 origin{static_cast<float>(box.x + box.width - pixels.Width()),
                       static_cast<float>(box.y + box.height - pixels.Height())};
  const Vector2 from = (Vector2{static_cast<float>(box.x), static_cast<float>(box.y)} - origin) / pixels.Size();
  Mesh quad;
  quad.Begin(Shading::Picture, kept->Pixels);
  quad.AddQuad(Rect::FromMinMax(toClip(box.x, box.y), toClip(box.x + box.width, box.y + box.height)), White32,
               Rect::FromMinMax(from, Vector2::One));
  Batcher quadBatcher;
  quadBatcher.Begin(Matrix4::Identity, size);
  quadBatcher.Add(quad, quad.Bounds(), {});
  Batch shown = quadBatcher.Batches().front();
  shown.Scissor = batch.Scissor;
  shown.IsPartlyHidden = batch.IsPartlyHidden;
  shown.PartCount = batch.PartCount;
  shown.Parts = batch.Parts;
  Load(quadBatcher, _quadGeometry);
  Submit(quadBatcher, shown, target, _quadGeometry);
  ++_keptShadingsShown;
  return true;
}

GraphicsDevice::StillShading::Description GraphicsDevice::Describe(const Batcher& batcher, const Batch& batch,
                                                                   RenderTexture* target) {
  const RectInt& reach = batch.Reach;
  const RectInt& scissor = batch.Scissor;
  const int left = std::max(reach.x, scissor.x);
  const int bottom = std::max(reach.y, scissor.y);
  const int right = std::min(reach.x + reach.width, scissor.x + scissor.width);
  const int top = std::min(reach.y + reach.height, scissor.y + scissor.height);
  StillShading::Description look{.Material = batch.Material,
                                 .Features = batch.Features,
                                 .ViewProjection = batcher.ViewProjection(),
                                 .TargetSize = SizeOf(target),
                                 .Box = {left, bottom, std::max(0, right - left), std::max(0, top - bottom)}};
  std::vector<uint32_t>& inputs = look.Inputs;
  const auto add = [&inputs](const auto& value) { AddWords(inputs, value); };
  const auto addTexture = [&](const Texture* texture) {
    add(reinterpret_cast<uintptr_t>(texture));
    add(texture ? texture->_uploadNumber : 0);
    add(static_cast<uint32_t>(texture && texture->_staleTop < texture->_staleBottom));
  };
  AddTriangles(inputs, batcher, batch);
  for (int slot = 0; slot < batch.TextureCount; ++slot) addTexture(batch.Textures[slot]);
  // A property that was never set reads as zero.
  const Material& material = *batch.Material;
  add(material.Color);
  addTexture(material.MainTexture.Get());
  for (const Material::Property& property : material.Properties()) {
    add(std::hash<std::string>()(property.Name));
    add(property.Value);
    addTexture(property.Texture.Get());
  }
  return look;
}

Ref<RenderTexture> GraphicsDevice::ShadeAlone(const Batcher& batcher, const Batch& batch, RectInt box,
                                              Vector2Int targetSize, Ref<RenderTexture> spare) {
  // From the corner of a tile, so that each pixel is shaded from the same values as in the target.
  const int left = box.x / RasterTile * RasterTile;
  const int bottom = box.y / RasterTile * RasterTile;
  const Vector2Int pixelsSize{box.x + box.width - left, box.y + box.height - bottom};
  if (!spare || SizeOf(spare.Get()) != pixelsSize) {
    const auto found =
        std::ranges::find_if(_spareShadings, [&](const auto& kept) { return SizeOf(kept.first.Get()) == pixelsSize; });
    if (found != _spareShadings.end()) {
      spare = std::move(found->first);
      _spareShadings.erase(found);
    }
  }
  const bool reuses = spare && SizeOf(spare.Get()) == pixelsSize;
  const auto pixels = reuses ? std::move(spare) : New<RenderTexture>(pixelsSize.x, pixelsSize.y);
  pixels->_isReadAsIs = true;
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(pixels.Get()));
  glBindVertexArray(_sceneGeometry.Layout);
  glViewport(-left, -bottom, targetSize.x, targetSize.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x - left, box.y - bottom, box.width, box.height);
  // The last look's pixels go first, so that the batch blends over nothing, as in a new texture.
  if (reuses) {
    GLfloat color[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(color[0], color[1], color[2], color[3]);
  }
  Prepare(batch, batcher.ViewProjection(), targetSize);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(batch.FirstIndex * sizeof(uint32_t)));
  MarkDrawn(*pixels, false);
  return pixels;
}

}  // namespace Engine
