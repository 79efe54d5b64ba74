#include "engine/render/rendering.h"

#include <unordered_map>

#include "engine/app/application.h"
#include "engine/async/time.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

/// Shaders get the time as a float, which would lose its fractions in a long session.
constexpr double ShaderTimePeriod = 3600;

/// Turns the passes of a draw list into batches.
class PassBatcher {
 public:
  const Batcher& Run(const DrawPass& pass, int textureSlots) {
    _pass = &pass;
    _clips.clear();
    _batcher.Begin(pass.ViewProjection, pass.TargetSize, textureSlots);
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

/// A pass with those of its batches that are still to be drawn.
struct Layer {
  const DrawPass* Pass;
  const Batcher* Source;
  std::span<const Batch> Batches;

  bool Clears() const { return Pass->Camera && (Pass->Camera->TargetTexture() || Pass->Camera->Background().a > 0); }
  bool HasPostEffect() const { return Pass->Camera && Pass->Camera->HasPostEffect(); }
};

// Kept between frames for their memory.
DrawList drawList;
std::deque<PassBatcher> passBatchers(1);

Layer BatchPass(const DrawPass& pass, size_t slot) {
  if (slot >= passBatchers.size()) passBatchers.resize(slot + 1);
  const Batcher& batcher = passBatchers[slot].Run(pass, GraphicsDevice::Get().TextureSlots());
  return {&pass, &batcher, batcher.Batches()};
}

void FinishLayer(const Layer& layer, RenderTexture* target) {
  GraphicsDevice& device = GraphicsDevice::Get();
  device.Draw(*layer.Source, layer.Batches, target);
  if (!layer.HasPostEffect()) return;

  const Ref<RenderTexture> source = device.Borrow(layer.Pass->TargetSize);
  const Ref<RenderTexture> result = device.Borrow(layer.Pass->TargetSize);
  device.Copy(target, source.Get());
  layer.Pass->Camera->ApplyPostEffect(source, result);
  device.Copy(result.Get(), target);
}

void DrawLayer(const Layer& layer, RenderTexture* target) {
  if (layer.Clears()) GraphicsDevice::Get().Clear(target, layer.Pass->Camera->Background());
  FinishLayer(layer, target);
}

bool HidesAllBelow(const Batch& batch) {
  const Texture* picture = batch.Textures[0];
  return batch.CoversTarget && (!picture || picture->IsKnownOpaque()) && (!batch.Material || batch.ReadsBackdrop());
}

/// Draws from the topmost batch that hides everything below it. What lies below a blur is drawn only as finely as the
/// blur needs.
void DrawStack(std::span<Layer> layers, RenderTexture* target, bool isBackdrop = false) {
  GraphicsDevice& device = GraphicsDevice::Get();
  for (size_t count = layers.size(); count > 0; --count) {
    Layer& layer = layers[count - 1];
    const auto found = std::find_if(layer.Batches.rbegin(), layer.Batches.rend(), HidesAllBelow);
    if (found == layer.Batches.rend()) continue;

    const Batch& cover = *found;
    const Layer above{layer.Pass, layer.Source, {&cover + 1, layer.Batches.data() + layer.Batches.size()}};
    if (cover.ReadsBackdrop()) {
      const auto backdrop = device.Borrow(device.BackdropSize(layer.Pass->TargetSize, *cover.Material));
      layer.Batches = {layer.Batches.data(), &cover};
      DrawStack(layers.first(count), backdrop.Get(), true);
      device.DrawOver(*backdrop, *layer.Source, cover, target);
    } else if (isBackdrop) {
      device.Draw(*layer.Source, {&cover, 1}, target);
    } else {
      device.DrawGround(*layer.Source, cover, target);
    }
    FinishLayer(above, target);
    for (const Layer& higher : layers.subspan(count)) DrawLayer(higher, target);
    return;
  }
  device.Clear(target, Color::Black);
  for (const Layer& layer : layers) DrawLayer(layer, target);
}

/// A camera's own texture is drawn from the topmost batch that hides all below it, with nothing cleared. It is then
/// known to be opaque, unless a post effect has had its say, so that whatever shows it need draw nothing beneath.
void DrawIntoTexture(const Layer& layer, RenderTexture& target) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const auto found = std::find_if(layer.Batches.rbegin(), layer.Batches.rend(), HidesAllBelow);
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

void DrawScene(RenderTexture* screen) {
  GraphicsDevice::Get().BeginFrame(static_cast<float>(std::fmod(Time::UnscaledNow(), ShaderTimePeriod)));
  drawList.Build();
  std::vector<Layer> layers;
  for (const DrawPass& pass : drawList.Passes()) {
    const Layer layer = BatchPass(pass, layers.size());
    if (pass.Camera && pass.Camera->TargetTexture()) {
      DrawIntoTexture(layer, *pass.Camera->TargetTexture());
    } else {
      layers.push_back(layer);
    }
  }
  DrawStack(layers, screen);
}

}  // namespace

void Rendering::DrawToWindow() {
  Window& window = Window::Get();
  if (Screen::Resolution() == window.SurfaceSize()) {
    WarmUpNextShader(nullptr);
    DrawScene(nullptr);
  } else {
    const Ref<RenderTexture> screen = TemporaryTexture(Screen::Width(), Screen::Height());
    WarmUpNextShader(screen.Get());
    DrawScene(screen.Get());
    GraphicsDevice::Get().Copy(screen.Get(), nullptr);
  }
  window.Present();
}

bool Rendering::IsSoftware() { return !Application::HasWindow() || GraphicsDevice::Get().IsSoftware(); }

Bitmap Rendering::Capture() {
  const Ref<RenderTexture> screen = TemporaryTexture(Screen::Width(), Screen::Height());
  DrawScene(screen.Get());
  Bitmap picture = GraphicsDevice::Get().ReadBack(*screen);
  // A display has no alpha, whatever a post effect left there.
  for (uint8_t* pixel = picture.Row(0); pixel != picture.Row(picture.Height()); pixel += 4) pixel[3] = 255;
  return picture;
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

FrameStatistics Rendering::Measure() {
  FrameStatistics statistics;
  drawList.Build();
  for (const DrawPass& pass : drawList.Passes()) {
    const Batcher& batcher = passBatchers.front().Run(pass, Batch::TextureSlots);
    statistics.DrawCalls += static_cast<int>(batcher.Batches().size());
    statistics.Vertices += static_cast<int>(batcher.Vertices().size());
  }
  return statistics;
}

void Rendering::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material) {
  GraphicsDevice::Get().Clear(&*target, Color::Clear);
  GraphicsDevice::Get().DrawFullTarget(*source, &*target, material.Get());
}

Ref<RenderTexture> Rendering::TemporaryTexture(int width, int height) {
  return GraphicsDevice::Get().Borrow({width, height});
}

}  // namespace Engine
