#include "engine/render/rendering.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "engine/app/application.h"
#include "engine/async/time.h"
#include "engine/core/files.h"
#include "engine/core/numbers.h"
#include "engine/render/batched_pass.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/unchanged_cells.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

/// Shaders get the time as a float, which would lose its fractions in a long session.
constexpr double ShaderTimePeriod = 3600;

/// Turns the passes of a draw list into batches.
class PassBatcher {
 public:
  Batcher& Run(const DrawPass& pass, BatchRules rules) {
    _pass = &pass;
    _clips.clear();
    _batcher.Begin(pass.ViewProjection, pass.TargetSize, rules);
    for (const DrawGroup* group : pass.Groups) {
      for (const DrawItem& item : group->Items) {
        if (item.Alpha > 0) item.Drawable->PrepareToDraw(_batcher, StateOf(item));
      }
    }
    for (const DrawGroup* group : pass.Groups) {
      for (const DrawItem& item : group->Items) {
        if (item.Alpha > 0) item.Drawable->Draw(_batcher, StateOf(item));
      }
    }
    return _batcher;
  }

 private:
  /// All masks cut to their boxes; the innermost that is more than a box also applies its shape.
  struct ResolvedClip {
    Rect Scissor = DrawState().Scissor;
    const MaskShape* Shape = nullptr;
    MaskShape OwnShape;
  };

  DrawState StateOf(const DrawItem& item) {
    const ResolvedClip& clip = Resolve(item.Clip);
    return {.ToWorld = item.ToWorld,
            .Tint = item.Tint.WithAlpha(item.Tint.a * item.Alpha),
            .Scissor = clip.Scissor,
            .Mask = clip.Shape};
  }

  const ResolvedClip& Resolve(const ClipRegion* region) {
    static const ResolvedClip unclipped;
    if (!region) return unclipped;
    if (const auto found = _clips.find(region); found != _clips.end()) return found->second;

    const ResolvedClip& outer = Resolve(region->Outer);
    ResolvedClip& clip = _clips[region];
    const Matrix4 toClipSpace = _pass->ViewProjection * region->ToWorld;
    const Rect box = ProjectToPixels(region->Area, toClipSpace, ToVector2(_pass->TargetSize));
    clip.OwnShape = region->Mask->Shape();
    const bool needsShader = clip.OwnShape.Texture || clip.OwnShape.Softness > 0 ||
                             clip.OwnShape.Radii != Vector4::Zero || !IsUpright(toClipSpace);
    clip.Scissor = outer.Scissor.Intersection(needsShader ? box.Expanded(1) : box);
    clip.Shape = needsShader ? &clip.OwnShape : outer.Shape;
    if (needsShader) {
      clip.OwnShape.FromWorld =
          Matrix4::Trs(ToVector3(-region->Area.Center()), {}, Vector3::One) * WithDepth(region->ToWorld).Inverse();
    }
    return clip;
  }

  static bool IsUpright(const Matrix4& toClipSpace) {
    const Vector4 right = toClipSpace.columns[0];
    const Vector4 up = toClipSpace.columns[1];
    return std::abs(right.y) + std::abs(right.w) + std::abs(up.x) + std::abs(up.w) < 1e-7f;
  }

  /// Flat things may have a z scale of 0, which would leave their matrix without an inverse.
  static Matrix4 WithDepth(Matrix4 matrix) {
    const Vector3 normal = Cross(matrix.columns[0].XYZ(), matrix.columns[1].XYZ());
    matrix.columns[2] = {normal.x, normal.y, normal.z, 0};
    return matrix;
  }

  const DrawPass* _pass = nullptr;
  Batcher _batcher;
  std::unordered_map<const ClipRegion*, ResolvedClip> _clips;
};

// Kept between frames for their memory.
DrawList drawList;
std::deque<PassBatcher> passBatchers(1);

BatchedPass BatchPass(const DrawPass& pass, size_t slot) {
  if (slot >= passBatchers.size()) passBatchers.resize(slot + 1);
  Batcher& batcher = passBatchers[slot].Run(pass, GraphicsDevice::Get().Rules());
  return {&pass, &batcher, batcher.Batches()};
}

void FinishLayer(const BatchedPass& layer, RenderTexture* target) {
  GraphicsDevice& device = GraphicsDevice::Get();
  device.Draw(*layer.Source, layer.Batches, target);
  if (!layer.HasPostEffect()) return;

  const Ref<RenderTexture> source = device.Borrow(layer.Pass->TargetSize);
  const Ref<RenderTexture> result = device.Borrow(layer.Pass->TargetSize);
  device.Copy(target, source.Get());
  layer.Pass->Camera->ApplyPostEffect(source, result);
  device.Copy(result.Get(), target);
}

void DrawLayer(const BatchedPass& layer, RenderTexture* target) {
  if (layer.Clears()) GraphicsDevice::Get().Clear(target, layer.Pass->Camera->Background());
  FinishLayer(layer, target);
}

bool HidesAllBelow(const Batch& batch) {
  const Texture* picture = batch.Textures[0];
  return batch.CoversTarget && (!picture || picture->IsKnownOpaque()) && (!batch.Material || batch.ReadsBackdrop());
}

/// For the search from the top down to the first batch that hides the rest, each of which is drawn whatever it hides.
/// One whose picture has not all reached the card yet sends it first, so that the frame that first shows the picture
/// knows whether it is opaque, and draws nothing that it hides.
bool HidesAllBelowOnceSent(const Batch& batch) {
  Texture* picture = batch.Textures[0];
  if (picture && !picture->IsKnownOpaque() && batch.CoversTarget && (!batch.Material || batch.ReadsBackdrop()))
    GraphicsDevice::Get().SendWhole(*picture);
  return HidesAllBelow(batch);
}

/// The backdrop that the shade over all the screen reads, blurred, kept while what lies below the shade looks the same.
struct KeptBackdrop {
  uint64_t Look = 0;
  Ref<RenderTexture> Readable;
};

/// The part of a blurred backdrop that the shade reads where it draws in this frame, in fractions: each of its pixels
/// reads what lies below it within the blur's reach. None for all of it.
std::optional<Rect> ReadPart(const Batch& shade, const Batcher& batcher, Vector2Int backdropSize) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const std::optional<int> reach = device.BackdropReach(*shade.Material);
  if (!device.ReusesUnchangedCells() || !reach || !shade.IsPartlyHidden) return std::nullopt;
  std::optional<Rect> drawn;
  const auto add = [&](RectInt pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const Rect part{static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.width),
                    static_cast<float>(pixels.height)};
    drawn = drawn ? drawn->Union(part) : part;
  };
  for (const RectInt part : std::span(shade.Parts).first(shade.PartCount)) add(part);
  for (const RectInt part : std::span(shade.UnmaskedParts).first(shade.UnmaskedPartCount)) add(part);
  for (const Batch::PlainQuad& quad : std::span(shade.PlainQuads).first(shade.PlainQuadCount)) add(quad.Pixels);
  if (!drawn) return Rect{};
  // A texel more for filtering on either side, and one for the rounding.
  const Vector2 target = batcher.TargetSize();
  const Vector2 margin = Vector2::One * static_cast<float>(*reach + 2) / ToVector2(backdropSize);
  return Rect::FromMinMax(drawn->Min() / target - margin, drawn->Max() / target + margin)
      .Intersection(Rect{0, 0, 1, 1});
}

KeptBackdrop keptBackdrop;
bool isBackdropReused = false;

/// The topmost batch that hides everything below it, as its layer's number and its own.
std::optional<std::pair<int, int>> FindCover(std::span<const BatchedPass> layers) {
  for (size_t count = layers.size(); count > 0; --count) {
    const std::span<const Batch> batches = layers[count - 1].Batches;
    const auto found = std::find_if(batches.rbegin(), batches.rend(), HidesAllBelowOnceSent);
    if (found != batches.rend())
      return std::pair(static_cast<int>(count - 1), static_cast<int>(&*found - batches.data()));
  }
  return std::nullopt;
}

/// The shade that hides all the screen and reads what it hides, blurred so that it reads only so far around each pixel.
std::optional<UnchangedCells::Shade> FindShade(std::span<const BatchedPass> layers) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const std::optional<std::pair<int, int>> cover = FindCover(layers);
  if (!device.ReusesUnchangedCells() || !cover) return std::nullopt;
  const auto [layer, batch] = *cover;
  const Batch& shade = layers[layer].Batches[batch];
  if (!shade.ReadsBackdrop()) return std::nullopt;
  const Vector2Int targetSize = layers[layer].Pass->TargetSize;
  const Vector2Int size = device.BackdropSize(targetSize, *shade.Material);
  UnchangedCells::Shade found{layer, batch, UnchangedCells::BackdropLook(size, *shade.Material)};
  // It reaches as far in the target as the blur reads in the backdrop.
  if (const std::optional<int> reach = device.BackdropReach(*shade.Material)) {
    found.Reach = Vector2Int{CeilToInt(static_cast<double>(*reach) * targetSize.x / size.x),
                             CeilToInt(static_cast<double>(*reach) * targetSize.y / size.y)};
  }
  return found;
}

/// The cells of the pixels below a veil over all the screen, such as a shade that fades in, of which those that look
/// as in the last frame are copied from it, so that a frame that changes the veil, or what lies over it, draws little
/// more.
UnchangedCells underlay;

/// The cells of the screen, of which those that look as in the last frame are copied from it.
UnchangedCells unchangedCells;

/// A plain batch that draws over all of the target and lets what lies below show through it.
bool IsVeil(const Batch& batch, const Batcher& batcher) {
  const Vector2 size = batcher.TargetSize();
  const RectInt whole{0, 0, RoundToInt(size.x), RoundToInt(size.y)};
  const RectInt reach = batch.Reach;
  return !batch.Material && batch.TextureCount == 0 && !batch.CoversTarget && batch.Scissor == whole &&
         reach.x <= 0 && reach.y <= 0 && reach.x + reach.width >= whole.width && reach.y + reach.height >= whole.height;
}

/// Draws the layers from `cover` up as `DrawStack` does when a veil lies over it, with the cells below the veil that
/// look as in the last frame copied from it. False when there is no veil.
bool DrawOverUnderlay(std::span<BatchedPass> layers, size_t coverLayer, const Batch& cover, RenderTexture* target) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const Vector2Int size = layers[coverLayer].Pass->TargetSize;
  if (!device.DrawsEverywhere() || (target && target->Size() != ToVector2(size))) return false;
  // The lowest veil; the layers below it, the last up to it.
  std::vector<BatchedPass> below(layers.begin(), layers.begin() + static_cast<ptrdiff_t>(coverLayer));
  std::optional<std::pair<size_t, size_t>> veil;
  for (size_t index = coverLayer; index < layers.size() && !veil; ++index) {
    const BatchedPass& layer = layers[index];
    if (layer.HasPostEffect() || (index > coverLayer && layer.Clears()) || layer.Pass->TargetSize != size) return false;
    size_t end = index == coverLayer ? static_cast<size_t>(&cover - layer.Batches.data()) + 1 : 0;
    while (end < layer.Batches.size() && !IsVeil(layer.Batches[end], *layer.Source)) ++end;
    if (end < layer.Batches.size()) veil = {index, end};
    below.push_back({layer.Pass, layer.Source, layer.Batches.first(end)});
  }
  // A veil right over the cover leaves nothing worth keeping.
  if (!veil || (veil->first == coverLayer && &layers[coverLayer].Batches[veil->second] == &cover + 1)) return false;

  underlay.Plan(below, size);
  for (size_t index = coverLayer; index < below.size(); ++index) {
    const BatchedPass& layer = below[index];
    if (index == coverLayer) {
      const std::span<const Batch> over{&cover + 1, layer.Batches.data() + layer.Batches.size()};
      device.Draw(*layer.Source, over.subspan(device.DrawGround(*layer.Source, cover, target, over)), target);
    } else {
      device.Draw(*layer.Source, layer.Batches, target);
    }
  }
  underlay.Finish(target);
  const BatchedPass& veiled = layers[veil->first];
  device.Draw(*veiled.Source, veiled.Batches.subspan(veil->second), target);
  for (const BatchedPass& higher : layers.subspan(veil->first + 1)) DrawLayer(higher, target);
  return true;
}

/// How much of the screen a frame copies from the last for it to have room to keep a hidden ground as well.
constexpr double RoomyShare = 0.75;

/// Follows the ground that a cover of plain colour hides, such as a cut-in's over the scene that it is about to show,
/// as if it showed: the next batch down that would hide all below it, and what lies over it in its layer. Its pixels
/// are kept in a frame that copies most of the screen from the last, so that the frame that first shows it through
/// the cover's fade copies it rather than drawing it.
void FollowHiddenGround(std::span<BatchedPass> layers, size_t coverLayer, const Batch& cover, Vector2Int size,
                        int reusedPixels) {
  if (cover.TextureCount > 0 || cover.Material) return;
  for (size_t index = coverLayer + 1; index-- > 0;) {
    const BatchedPass& layer = layers[index];
    const Batch* end = index == coverLayer ? &cover : layer.Batches.data() + layer.Batches.size();
    const std::span<const Batch> below{layer.Batches.data(), end};
    const auto found = std::find_if(below.rbegin(), below.rend(), HidesAllBelowOnceSent);
    if (found == below.rend()) continue;
    if (layer.HasPostEffect() || layer.Pass->TargetSize != size || found->ReadsBackdrop()) return;
    const bool hasRoom = reusedPixels >= RoomyShare * size.x * size.y;
    GraphicsDevice::Get().FollowHiddenGround(*layer.Source, *found, size, {&*found + 1, end}, hasRoom);
    return;
  }
}

/// Draws from the topmost batch that hides everything below it. What lies below a blur is drawn only as finely as the
/// blur needs, and not at all while it looks as `backdropLook` says and as it did when it was last drawn. What lies
/// below a veil comes from the kept underlay if `mayKeepUnderlay`.
void DrawStack(std::span<BatchedPass> layers, RenderTexture* target, bool isBackdrop = false,
               std::optional<uint64_t> backdropLook = std::nullopt, bool mayKeepUnderlay = false) {
  GraphicsDevice& device = GraphicsDevice::Get();
  for (size_t count = layers.size(); count > 0; --count) {
    BatchedPass& layer = layers[count - 1];
    const auto found = std::find_if(layer.Batches.rbegin(), layer.Batches.rend(), HidesAllBelowOnceSent);
    if (found == layer.Batches.rend()) continue;

    const Batch& cover = *found;
    BatchedPass above{layer.Pass, layer.Source, {&cover + 1, layer.Batches.data() + layer.Batches.size()}};
    if (!isBackdrop && device.KeepsGround()) {
      FollowHiddenGround(layers, count - 1, cover, layer.Pass->TargetSize, unchangedCells.ReusedPixels());
    }
    if (mayKeepUnderlay && !cover.ReadsBackdrop() &&
        DrawOverUnderlay(layers, count - 1, cover, target))
      return;
    if (cover.ReadsBackdrop()) {
      layer.Batches = {layer.Batches.data(), &cover};
      Ref<RenderTexture> readable;
      const Vector2Int backdropSize = device.BackdropSize(layer.Pass->TargetSize, *cover.Material);
      // A shade or a post effect below it would read beyond what this one reads.
      const bool readsBelow = std::ranges::any_of(layers.first(count), [](const BatchedPass& below) {
        return below.HasPostEffect() ||
               std::ranges::any_of(below.Batches, [](const Batch& batch) { return batch.ReadsBackdrop(); });
      });
      // One that cannot be kept is drawn and blurred only where the shade draws in this frame, since no later frame
      // reads it.
      const std::optional<Rect> part = isBackdrop || readsBelow || backdropLook
                                           ? std::nullopt
                                           : ReadPart(cover, *layer.Source, backdropSize);
      if (backdropLook && keptBackdrop.Readable && keptBackdrop.Look == *backdropLook) {
        readable = keptBackdrop.Readable;
        isBackdropReused = true;
      } else {
        // What was kept, and is about to be replaced, goes back to be lent before another is borrowed.
        if (backdropLook) keptBackdrop = {};
        const auto backdrop = device.Borrow(backdropSize);
        // Only what the shade reads is drawn and blurred: the rest of the backdrop lies under what hides the shade.
        if (part) device.DrawOnly(*part);
        DrawStack(layers.first(count), backdrop.Get(), true, std::nullopt, !part);
        readable = device.ReadableBackdrop(backdrop, *cover.Material);
        device.DrawEverywhere();
        if (backdropLook) keptBackdrop = {*backdropLook, readable};
      }
      device.DrawOver(*readable, *layer.Source, cover, target);
    } else if (isBackdrop && target->Size() != layer.Source->TargetSize()) {
      // A smaller backdrop would take the place of the ground kept at the screen's size.
      device.Draw(*layer.Source, {&cover, 1}, target);
    } else {
      above.Batches = above.Batches.subspan(device.DrawGround(*layer.Source, cover, target, above.Batches));
    }
    FinishLayer(above, target);
    for (const BatchedPass& higher : layers.subspan(count)) DrawLayer(higher, target);
    return;
  }
  device.Clear(target, Color::Black);
  for (const BatchedPass& layer : layers) DrawLayer(layer, target);
}

/// A camera's own texture is drawn from the topmost batch that hides all below it, with nothing cleared. It is then
/// known to be opaque, unless a post effect has had its say, so that whatever shows it need draw nothing beneath.
void DrawIntoTexture(const BatchedPass& layer, RenderTexture& target) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const auto found = std::find_if(layer.Batches.rbegin(), layer.Batches.rend(), HidesAllBelowOnceSent);
  if (found == layer.Batches.rend() || found->ReadsBackdrop()) {
    DrawLayer(layer, &target);
    device.MarkDrawn(target, false);
    return;
  }
  const Batch& cover = *found;
  device.Draw(*layer.Source, {&cover, 1}, &target);
  FinishLayer({layer.Pass, layer.Source, {&cover + 1, layer.Batches.data() + layer.Batches.size()}}, &target);
  device.MarkDrawn(target, !layer.HasPostEffect());
}

/// A camera's texture is drawn only over the part of it that the frame shows, and a little more for filtering and for
/// the camera's post effects, since the rest would never be seen. The part is found from the passes that show it,
/// the last first, each within its own part if it is drawn into a texture too.
class ShownParts {
 public:
  /// One for each layer drawn into a texture, in fractions of it; none for the whole.
  std::vector<std::optional<Rect>> Find(std::span<const BatchedPass> layers) {
    std::vector<std::optional<Rect>> parts(layers.size());
    _drawnBy.clear();
    for (size_t index = 0; index < layers.size(); ++index) {
      if (const RenderTexture* own = TargetOf(layers[index])) _drawnBy[own] = {index};
    }
    if (_drawnBy.empty()) return parts;

    for (size_t index = layers.size(); index-- > 0;) {
      const BatchedPass& layer = layers[index];
      const Vector2 size = ToVector2(layer.Pass->TargetSize);
      Rect within = Rect::FromMinMax({}, size);
      if (const RenderTexture* own = TargetOf(layer)) {
        Use& use = _drawnBy[own];
        const std::optional<int> reach = layer.Pass->Camera->PostEffectReach();
        use.IsFinal = true;
        if (use.IsWhole || !use.Shown || !reach || ReadsBackdrop(layer)) continue;
        within = use.Shown->Expanded(static_cast<float>(FilterMargin + *reach)).Intersection(within);
        parts[index] = Rect{within.x / size.x, within.y / size.y, within.width / size.x, within.height / size.y};
      }
      for (const Batch& batch : layer.Batches) {
        if (!Record(*layer.Source, batch, within)) return std::vector<std::optional<Rect>>(layers.size());
      }
    }
    return parts;
  }

 private:
  /// Bilinear filtering reads a texel beyond the last shown, and coarser levels further.
  static constexpr int FilterMargin = 2;

  struct Use {
    size_t BatchedPass = 0;
    /// In the texture's pixels.
    std::optional<Rect> Shown;
    /// Read in a way whose extent is not known, as through a shader.
    bool IsWhole = false;
    /// Its own pass has taken its part, so no earlier pass may widen it.
    bool IsFinal = false;
  };

  static const RenderTexture* TargetOf(const BatchedPass& layer) {
    return layer.Pass->Camera ? layer.Pass->Camera->TargetTexture().Get() : nullptr;
  }
  static bool ReadsBackdrop(const BatchedPass& layer) {
    return std::ranges::any_of(layer.Batches, [](const Batch& batch) { return batch.ReadsBackdrop(); });
  }

  /// Notes what of a camera's texture the batch shows within `within`. False when the frame reads a texture before
  /// the pass that draws it, which leaves nothing to go by.
  bool Record(const Batcher& batcher, const Batch& batch, Rect within) {
    const auto note = [&](const Texture* texture, bool isPlain) {
      const auto found = _drawnBy.find(texture);
      if (found == _drawnBy.end()) return true;
      Use& use = found->second;
      if (use.IsFinal) return false;
      if (!isPlain) {
        use.IsWhole = true;
      } else if (!use.IsWhole) {
        AddShown(batcher, batch, within, *texture, use);
      }
      return true;
    };
    const bool isPlain = !batch.Material && batch.TextureCount == 1;
    for (int slot = 0; slot < batch.TextureCount; ++slot) {
      if (!note(batch.Textures[slot], isPlain && (!batch.Mask || batch.Mask->Texture != batch.Textures[0])))
        return false;
    }
    if (batch.Mask && batch.Mask->Texture && !note(batch.Mask->Texture, false)) return false;
    if (batch.Material) {
      if (batch.Material->MainTexture && !note(batch.Material->MainTexture.Get(), false)) return false;
      for (const Material::Property& property : batch.Material->Properties()) {
        if (property.Texture && !note(property.Texture.Get(), false)) return false;
      }
    }
    return true;
  }

  /// Each triangle is cut to what of the target it covers, and the texels under what is left are shown.
  static void AddShown(const Batcher& batcher, const Batch& batch, Rect within, const Texture& texture, Use& use) {
    const Rect scissor{static_cast<float>(batch.Scissor.x), static_cast<float>(batch.Scissor.y),
                       static_cast<float>(batch.Scissor.width), static_cast<float>(batch.Scissor.height)};
    const Rect area = within.Intersection(scissor);
    const Vector2 targetSize = batcher.TargetSize();
    const Vector2 texels = texture.Size();
    const std::vector<BatchVertex>& vertices = batcher.Vertices();
    const std::vector<uint32_t>& indices = batcher.Indices();
    for (uint32_t first = batch.FirstIndex; first + 2 < batch.FirstIndex + batch.IndexCount; first += 3) {
      Corners corners;
      for (uint32_t corner = 0; corner < 3; ++corner) {
        const BatchVertex& vertex = vertices[indices[first + corner]];
        if (vertex.TextureNumber == 0) break;
        const Vector4 clip = batcher.ViewProjection() *
                             Vector4{vertex.Vertex.Position.x, vertex.Vertex.Position.y, vertex.Vertex.Position.z, 1};
        // Texture coordinates follow a perspective only with their depth, which a flat cut would lose.
        if (std::abs(clip.w - 1) > 1e-4f) {
          use.IsWhole = true;
          return;
        }
        corners.push_back({(Vector2{clip.x, clip.y} + Vector2::One) * targetSize / 2, vertex.Vertex.Uv});
      }
      if (corners.size() < 3) continue;
      for (const auto& [edge, isMax] : {std::pair{0, false}, {0, true}, {1, false}, {1, true}}) {
        corners = Cut(corners, edge, isMax, isMax ? (edge ? area.YMax() : area.XMax()) : (edge ? area.y : area.x));
      }
      for (const Corner& corner : corners) {
        const Rect texel = Rect::FromMinMax(corner.Uv * texels, corner.Uv * texels);
        use.Shown = use.Shown ? use.Shown->Union(texel) : texel;
      }
    }
  }

  struct Corner {
    Vector2 Pixel;
    Vector2 Uv;
  };
  using Corners = std::vector<Corner>;

  /// Keeps the part of a polygon on the inner side of one edge of a rectangle.
  static Corners Cut(const Corners& corners, int axis, bool isMax, float edge) {
    const auto inside = [&](const Corner& corner) {
      const float value = axis ? corner.Pixel.y : corner.Pixel.x;
      return isMax ? value <= edge : value >= edge;
    };
    Corners kept;
    for (size_t index = 0; index < corners.size(); ++index) {
      const Corner& from = corners[index];
      const Corner& to = corners[(index + 1) % corners.size()];
      if (inside(from)) kept.push_back(from);
      if (inside(from) == inside(to)) continue;
      const float a = axis ? from.Pixel.y : from.Pixel.x;
      const float b = axis ? to.Pixel.y : to.Pixel.x;
      const float t = (edge - a) / (b - a);
      kept.push_back({from.Pixel + (to.Pixel - from.Pixel) * t, from.Uv + (to.Uv - from.Uv) * t});
    }
    return kept;
  }

  std::unordered_map<const Texture*, Use> _drawnBy;
};

ShownParts shownParts;

/// What a camera draws into its texture may cover only a part of it, the rest staying clear. A plain picture of such a
/// texture is drawn only where that part may show: elsewhere it would blend nothing into what lies below.
class DrawnParts {
 public:
  void Confine(std::span<const BatchedPass> layers) {
    _drawn.clear();
    for (size_t index = 0; index < layers.size(); ++index) {
      const BatchedPass& layer = layers[index];
      const Camera* camera = layer.Pass->Camera;
      const RenderTexture* own = camera ? camera->TargetTexture().Get() : nullptr;
      if (own && !layer.HasPostEffect() && camera->Background().a == 0) _drawn[own] = DrawnBy(layer, own->Size());
      for (size_t batch = 0; batch < layer.Batches.size(); ++batch) Confine(layer, batch);
    }
  }

 private:
  /// Bilinear filtering reads a texel beyond the last drawn.
  static constexpr float FilterMargin = 2;

  /// In the texture's pixels, y up as the card has it; none when it is opaque all over or its extent is unknown.
  static std::optional<Rect> DrawnBy(const BatchedPass& layer, Vector2 textureSize) {
    std::optional<Rect> drawn;
    const Batcher& batcher = *layer.Source;
    const Rect target = Rect::FromMinMax({}, batcher.TargetSize());
    for (const Batch& batch : layer.Batches) {
      if (HidesAllBelow(batch) || batch.ReadsBackdrop()) return std::nullopt;
      Rect box = Rect::FromMinMax({1e9f, 1e9f}, {-1e9f, -1e9f});
      for (uint32_t at = batch.FirstIndex; at < batch.FirstIndex + batch.IndexCount; ++at) {
        const std::optional<Vector2> pixel = PixelOf(batcher, batcher.Vertices()[batcher.Indices()[at]]);
        if (!pixel) return std::nullopt;
        box = Rect::FromMinMax(Min(box.Min(), *pixel), Max(box.Max(), *pixel));
      }
      if (batch.IndexCount == 0) continue;
      const Rect scissor{static_cast<float>(batch.Scissor.x), static_cast<float>(batch.Scissor.y),
                         static_cast<float>(batch.Scissor.width), static_cast<float>(batch.Scissor.height)};
      box = box.Intersection(scissor).Intersection(target);
      if (box.IsEmpty()) continue;
      drawn = drawn ? drawn->Union(box) : box;
    }
    if (!drawn) return Rect{};
    const Vector2 scale = textureSize / batcher.TargetSize();
    return Rect::FromMinMax(drawn->Min() * scale, drawn->Max() * scale);
  }

  /// Where a vertex lands in its target, unless a perspective moves it.
  static std::optional<Vector2> PixelOf(const Batcher& batcher, const BatchVertex& vertex) {
    const Vector3 position = vertex.Vertex.Position;
    const Vector4 clip = batcher.ViewProjection() * Vector4{position.x, position.y, position.z, 1};
    if (std::abs(clip.w - 1) > 1e-4f) return std::nullopt;
    return (Vector2{clip.x, clip.y} + Vector2::One) * batcher.TargetSize() / 2;
  }

  /// A batch that only shows one texture whose drawn part is known is kept to where that part lands.
  void Confine(const BatchedPass& layer, size_t index) {
    const Batch& batch = layer.Batches[index];
    // A shape's outline or a glyph is drawn whatever the texture holds.
    if (batch.Material || batch.TextureCount != 1 || (batch.Mask && batch.Mask->Texture) ||
        (batch.Features & (Batch::Shapes | Batch::Glyphs)))
      return;
    const auto found = _drawn.find(batch.Textures[0]);
    if (found == _drawn.end() || !found->second || batch.Textures[0]->Repeats()) return;
    const Vector2 size = batch.Textures[0]->Size();
    const Rect drawn = found->second->Expanded(FilterMargin);
    if (drawn.x <= 0 && drawn.y <= 0 && drawn.XMax() >= size.x && drawn.YMax() >= size.y) return;

    const Batcher& batcher = *layer.Source;
    std::optional<Rect> shows;
    for (uint32_t first = batch.FirstIndex; first + 2 < batch.FirstIndex + batch.IndexCount; first += 3) {
      std::array<Vector2, 3> pixels;
      std::array<Vector2, 3> texels;
      for (uint32_t corner = 0; corner < 3; ++corner) {
        const BatchVertex& vertex = batcher.Vertices()[batcher.Indices()[first + corner]];
        const std::optional<Vector2> pixel = PixelOf(batcher, vertex);
        if (!pixel || vertex.TextureNumber != 1) return;
        pixels[corner] = *pixel;
        texels[corner] = vertex.Vertex.Uv * size;
      }
      // The texel-to-pixel mapping across the triangle, which takes the drawn part to a parallelogram.
      const Vector2 du = texels[1] - texels[0];
      const Vector2 dv = texels[2] - texels[0];
      const float determinant = du.x * dv.y - du.y * dv.x;
      if (std::abs(determinant) < 1e-6f) return;
      const Vector2 dp1 = pixels[1] - pixels[0];
      const Vector2 dp2 = pixels[2] - pixels[0];
      const auto map = [&](Vector2 texel) {
        const Vector2 offset = texel - texels[0];
        const float a = (offset.x * dv.y - offset.y * dv.x) / determinant;
        const float b = (du.x * offset.y - du.y * offset.x) / determinant;
        return pixels[0] + dp1 * a + dp2 * b;
      };
      for (const Vector2 corner :
           {drawn.Min(), Vector2{drawn.x, drawn.YMax()}, drawn.Max(), Vector2{drawn.XMax(), drawn.y}}) {
        const Vector2 pixel = map(corner);
        const Rect point = Rect::FromMinMax(pixel, pixel);
        shows = shows ? shows->Union(point) : point;
      }
    }
    if (!shows) return;
    const int left = FloorToInt(shows->x) - 1;
    const int bottom = FloorToInt(shows->y) - 1;
    layer.Source->Confine(static_cast<size_t>(&batch - layer.Source->Batches().data()),
                          {left, bottom, CeilToInt(shows->XMax()) + 1 - left, CeilToInt(shows->YMax()) + 1 - bottom});
  }

  std::unordered_map<const Texture*, std::optional<Rect>> _drawn;
};

DrawnParts drawnParts;
int heldScreenTextures = 0;


/// Camera textures that a pass which draws nothing cleared all over, by the content it left: such a pass would clear
/// them to the same again, as the camera of a figure that is hidden does in every frame.
class LeftClear {
 public:
  bool Holds(const BatchedPass& layer, const RenderTexture& target) const {
    const auto found = _contents.find(&target);
    return DrawsNothing(layer) && found != _contents.end() && target.SentContent() == found->second;
  }

  void Note(const BatchedPass& layer, const RenderTexture& target, bool isWhole) {
    const std::optional<int> content = target.SentContent();
    if (!isWhole || !DrawsNothing(layer) || !content) {
      _contents.erase(&target);
      return;
    }
    // The entry of a texture that has gone does no harm, since no other content has its number; now and then they go.
    if (_contents.size() > 256) _contents.clear();
    _contents[&target] = *content;
  }

 private:
  static bool DrawsNothing(const BatchedPass& layer) {
    return layer.Batches.empty() && !layer.HasPostEffect() && layer.Pass->Camera->Background().a == 0;
  }

  std::unordered_map<const RenderTexture*, int> _contents;
};

LeftClear leftClear;

/// How a screen whose frames are shown, a window's surface or its stand-in, still holds the last frame drawn into it.
struct ShownScreen {
  /// The display still shows it, so that a frame that comes out the same need not be drawn.
  bool IsShown = false;
  /// The screen holds it, so that the next is drawn only around what changes.
  bool IsHeld = false;
};

/// Returns false, having drawn nothing into the screen, when the screen is `shown` and every cell of it comes out as
/// in the last frame. Else clears the screen to `undrawn` first, if given.
bool DrawScene(RenderTexture* screen, std::optional<ShownScreen> shown = std::nullopt,
               std::optional<Color> undrawn = std::nullopt) {
  GraphicsDevice& device = GraphicsDevice::Get();
  device.BeginFrame(static_cast<float>(std::fmod(Time::UnscaledNow(), ShaderTimePeriod)));
  device.KeepSpares(Screen::Resolution(), heldScreenTextures);
  if (device.ReusesUnchangedCells()) underlay.Ready(Screen::Resolution());
  drawList.Build();
  std::vector<BatchedPass> all;
  for (const DrawPass& pass : drawList.Passes()) all.push_back(BatchPass(pass, all.size()));

  drawnParts.Confine(all);
  if (device.LeavesOutHidden()) {
    for (const BatchedPass& layer : all) layer.Source->LeaveOutHidden();
  }
  const std::vector<std::optional<Rect>> parts = shownParts.Find(all);
  std::vector<BatchedPass> layers;
  for (size_t index = 0; index < all.size(); ++index) {
    const BatchedPass& layer = all[index];
    if (RenderTexture* own = layer.Pass->Camera ? layer.Pass->Camera->TargetTexture().Get() : nullptr) {
      if (leftClear.Holds(layer, *own)) continue;
      if (parts[index]) device.DrawOnly(*parts[index]);
      DrawIntoTexture(layer, *own);
      device.DrawEverywhere();
      leftClear.Note(layer, *own, !parts[index]);
    } else {
      layers.push_back(layer);
    }
  }
  const std::optional<UnchangedCells::Shade> shade = FindShade(layers);
  // A backdrop is kept only while a shade over all the screen stays: with none, it is lent again.
  if (!shade && device.ReusesUnchangedCells()) keptBackdrop = {};
  unchangedCells.Plan(layers, Screen::Resolution(), shade,
                      shown ? std::optional(UnchangedCells::Shown{screen, shown->IsShown, shown->IsHeld})
                            : std::nullopt);
  if (unchangedCells.LeavesAsShown()) {
    unchangedCells.Finish(screen);
    return false;
  }
  if (!unchangedCells.Within().empty()) device.DrawOnlyWithin(screen, unchangedCells.Within());
  if (undrawn) device.Clear(screen, *undrawn);
  isBackdropReused = false;
  // Cells copied from the last frame leave little of the underlay to be seen.
  DrawStack(layers, screen, false, unchangedCells.Backdrop(), unchangedCells.ReusedPixels() == 0);
  unchangedCells.Finish(screen);
  device.DrawAllOf();
  return true;
}

/// What a window's surface would be, while frames are drawn without one, and whether it shows the last frame drawn.
Ref<RenderTexture> standIn;
bool standInShowsLastFrame = false;
bool drawsEveryFrame = false;
/// Whether a shader has been warmed up on the window's surface since a frame was last drawn over all of it.
bool isSurfaceSpecked = false;
/// What a window's surface holds before a frame is drawn into it is undefined: a frame that leaves a pixel undrawn
/// shows in this colour what a window would show as left over from some earlier frame.
constexpr Color Undrawn{1, 0, 1, 1};

/// A picture of what the screen's texture holds, as a display shows it, without alpha.
Bitmap ReadScreen(RenderTexture& screen) {
  Bitmap picture = GraphicsDevice::Get().ReadBack(screen);
  for (uint8_t* pixel = picture.Row(0); pixel != picture.Row(picture.Height()); pixel += 4) pixel[3] = 255;
  return picture;
}

}  // namespace

void Rendering::DrawFrame() {
  if (Application::HasWindow()) return DrawToWindow();
  if (!drawsEveryFrame) return;
  const Vector2Int size = Screen::Resolution();
  if (!standIn || standIn->Size() != ToVector2(size)) {
    // Borrowed, so that a screen that turns and back finds the one of its other shape, as it does its other targets.
    standIn = TemporaryTexture(size.x, size.y);
    standInShowsLastFrame = false;
  }
  // As in a window, a frame that comes out as the last leaves it showing; and so the warming of shaders, which a
  // window hides under the frame that it draws, goes elsewhere.
  WarmUpNextShader(TemporaryTexture(size.x, size.y).Get());
  if (DrawScene(standIn.Get(), ShownScreen{standInShowsLastFrame, standInShowsLastFrame}, Undrawn))
    standInShowsLastFrame = true;
}

void Rendering::DrawEveryFrame(bool draws) {
  drawsEveryFrame = draws;
  if (!draws) standIn = nullptr;
}

bool Rendering::DrawsEveryFrame() { return drawsEveryFrame || Application::HasWindow(); }

Bitmap Rendering::Shown() {
  if (!standIn || standIn->Size() != ToVector2(Screen::Resolution())) return Capture();
  return ReadScreen(*standIn);
}

Bitmap Rendering::CaptureAnew() {
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  const bool keepsGround = device.KeepsGround();
  const bool keepsShading = device.KeepsStillShading();
  device.SetReusesUnchangedCells(false);
  device.SetKeepsGround(false);
  device.SetKeepsStillShading(false);
  Bitmap picture = Capture();
  device.SetReusesUnchangedCells(reuses);
  device.SetKeepsGround(keepsGround);
  device.SetKeepsStillShading(keepsShading);
  return picture;
}

void Rendering::DrawToWindow() {
  Window& window = Window::Get();
  // A still screen is neither drawn nor handed over again: the display goes on showing it.
  const bool mayLeaveAsShown = window.ShowsLastFrame();
  bool isDrawn = false;
  if (Screen::Resolution() == window.SurfaceSize()) {
    // A shader is warmed up on a speck of the surface, which the surface holds until a frame is drawn over all of it.
    isSurfaceSpecked |= !AreShadersWarm();
    const bool holdsLast = window.HoldsLastFrame() && !isSurfaceSpecked;
    WarmUpNextShader(nullptr);
    isDrawn = DrawScene(nullptr, ShownScreen{mayLeaveAsShown, holdsLast});
    if (isDrawn && !holdsLast) isSurfaceSpecked = false;
    if (isDrawn) window.Present(unchangedCells.Within());
  } else {
    const Ref<RenderTexture> screen = TemporaryTexture(Screen::Width(), Screen::Height());
    WarmUpNextShader(screen.Get());
    isDrawn = DrawScene(screen.Get(), ShownScreen{mayLeaveAsShown, false});
    if (!isDrawn) return;
    GraphicsDevice::Get().Copy(screen.Get(), nullptr);
    isSurfaceSpecked = false;
    window.Present();
  }
}

bool Rendering::IsSoftware() { return !Application::HasWindow() || GraphicsDevice::Get().IsSoftware(); }

Bitmap Rendering::Capture() {
  const Ref<RenderTexture> screen = TemporaryTexture(Screen::Width(), Screen::Height());
  DrawScene(screen.Get());
  // A display has no alpha, whatever a post effect left there.
  return ReadScreen(*screen);
}

void Rendering::CaptureToFile(const std::string& path) { WriteFileAtomically(path, Capture().EncodePng()); }

void Rendering::DrawCamera(Camera& camera) {
  DrawList list;
  list.Build();
  list.AddPass(&camera);
  DrawIntoTexture(BatchPass(list.Passes().back(), 0), *camera.TargetTexture());
}

void Rendering::Rasterize() {
  const Ref<RenderTexture> screen = TemporaryTexture(Screen::Width(), Screen::Height());
  WarmUpNextShader(screen.Get());
  DrawScene(screen.Get());
  GraphicsDevice::Get().Finish();
}

int Rendering::ReusedPixels() { return unchangedCells.ReusedPixels(); }

bool Rendering::ReusedBackdrop() { return isBackdropReused; }

FrameStatistics Rendering::Measure() {
  FrameStatistics statistics;
  drawList.Build();
  for (const DrawPass& pass : drawList.Passes()) {
    const Batcher& batcher = passBatchers.front().Run(pass, {});
    statistics.DrawCalls += static_cast<int>(batcher.Batches().size());
    statistics.Vertices += static_cast<int>(batcher.Vertices().size());
  }
  return statistics;
}

void Rendering::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material) {
  GraphicsDevice::Get().Clear(&*target, Color::Clear);
  GraphicsDevice::Get().DrawFullTarget(*source, &*target, material.Get());
  GraphicsDevice::Get().MarkDrawn(*target, false);
}

void Rendering::HoldScreenTextures(int count) { heldScreenTextures = count; }

void Rendering::ReadyForTheTurn() {
  GraphicsDevice& device = GraphicsDevice::Get();
  const Vector2Int turned{Screen::Height(), Screen::Width()};
  // The screen drawn into, a window's stand-in while frames are drawn without one, and the kept ground, besides those
  // held for passes over the whole picture.
  device.ReadyForTheTurn(turned, 3 + heldScreenTextures);
  if (!device.ReusesUnchangedCells()) return;
  underlay.ReadyForTheTurn(turned);
  unchangedCells.ReadyForTheTurn(turned);
}

Ref<RenderTexture> Rendering::TemporaryTexture(int width, int height) {
  return GraphicsDevice::Get().Borrow({width, height});
}

}  // namespace Engine
