#include "engine/render/shader_warm_up.h"

#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

/// One pairing of a shader's features with a kind of texture and of target.
struct Pairing {
  std::vector<Shading> Shadings;
  /// Makes the texture, if there is one.
  std::function<Ref<Texture>()> MakeTexture;
  bool IsMasked = false;
  bool IsOffScreen = false;
  /// Over all of the target, whose picture is drawn without shrinking.
  bool IsFull = false;
  const char* ShaderName = nullptr;
  /// Not a drawing but a clearing of part of a texture, which the rasteriser does with a shader of its own.
  bool IsPartCleared = false;
};

std::vector<Pairing> UsualPairings() {
  using enum Shading;
  const auto atlas = [] { return New<Texture>(Bitmap(8, 8, PixelFormat::Alpha)); };
  std::vector<Pairing> plain{{{Picture}}, {{Shape}}, {{Glyph}, atlas}};
  if (!GraphicsDevice::Get().KeepsGlyphsApart()) plain.push_back({{Glyph, Shape}, atlas});
  for (const auto& shadings : std::vector<std::vector<Shading>>{{Picture}, {Shape}, {Picture, Shape}}) {
    plain.push_back({shadings, [] { return New<RenderTexture>(24, 24); }});
    // The rasteriser has a shortcut for each side that is a power of two, and a variant for each kind of pixel.
    for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::PremultipliedRgba}) {
      for (const Vector2Int size : {Vector2Int{24, 24}, {32, 32}, {24, 32}, {32, 24}}) {
        plain.push_back({shadings, [size, format] { return New<Texture>(Bitmap(size.x, size.y, format)); }});
      }
    }
  }

  // As a camera's picture is cleared where the frame shows it.
  std::vector<Pairing> all{{.IsOffScreen = true, .IsPartCleared = true}};
  for (const bool isOffScreen : {false, true}) {
    for (const bool isMasked : {false, true}) {
      for (const Pairing& pairing : plain)
        all.push_back({pairing.Shadings, pairing.MakeTexture, isMasked, isOffScreen});
    }
    // A picture over all of the target, as backgrounds are.
    for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::PremultipliedRgba}) {
      for (const Vector2Int size : {Vector2Int{24, 24}, {32, 32}, {24, 32}, {32, 24}}) {
        all.push_back({.Shadings = {Picture},
                       .MakeTexture = [size, format] { return New<Texture>(Bitmap(size.x, size.y, format)); },
                       .IsOffScreen = isOffScreen,
                       .IsFull = true});
      }
    }
    // A plain colour over all of the target, which lets nothing through and so is drawn without blending, as the
    // opaque parts of a panel are; masked, too.
    for (const bool isMasked : {false, true})
      all.push_back({.Shadings = {Picture}, .IsMasked = isMasked, .IsOffScreen = isOffScreen, .IsFull = true});
    // Every shader of the game, over a picture as most of them are used, with sides of either kind.
    for (const Shader* shader : Shader::All()) {
      for (const int side : {24, 32}) {
        all.push_back({.Shadings = {Picture},
                       .MakeTexture = [side] { return New<Texture>(Bitmap(side, side, PixelFormat::PremultipliedRgba)); },
                       .IsOffScreen = isOffScreen,
                       .ShaderName = shader->Name().c_str()});
      }
      // And over a shape, as a ring is, and over letters, as a text's own material is.
      all.push_back({.Shadings = {Shape}, .IsOffScreen = isOffScreen, .ShaderName = shader->Name().c_str()});
      all.push_back(
          {.Shadings = {Glyph}, .MakeTexture = atlas, .IsOffScreen = isOffScreen, .ShaderName = shader->Name().c_str()});
      // One that reads the sharp backdrop is a plain pass over all of the picture, or over a masked panel of it;
      // any other may be drawn over a plain colour, as an image without a picture is.
      if (!shader->ReadsSharpBackdrop()) {
        all.push_back({.Shadings = {Picture}, .IsOffScreen = isOffScreen, .ShaderName = shader->Name().c_str()});
        continue;
      }
      for (const bool isMasked : {false, true}) {
        all.push_back({.Shadings = {Picture}, .IsMasked = isMasked, .IsOffScreen = isOffScreen, .IsFull = !isMasked,
                       .ShaderName = shader->Name().c_str()});
      }
    }
  }
  return all;
}

void DrawSpeck(const Pairing& pairing, RenderTexture* screen) {
  GraphicsDevice& device = GraphicsDevice::Get();
  if (pairing.IsPartCleared) {
    const Ref<RenderTexture> target = device.Borrow({320, 180});
    device.DrawOnly({0, 0, 0.1f, 0.1f});
    device.Clear(target.Get(), Color::Clear);
    device.DrawEverywhere();
    return;
  }
  const Ref<Texture> texture = pairing.MakeTexture ? pairing.MakeTexture() : nullptr;
  Mesh speck;
  for (const Shading shading : pairing.Shadings) {
    speck.Begin(shading, texture);
    speck.AddQuad(pairing.IsFull ? Rect{-1, -1, 2, 2} : Rect{0, 0, 0.01f, 0.01f});
  }
  const MaskShape mask;
  const Ref<Material> material = pairing.ShaderName ? New<Material>(pairing.ShaderName) : nullptr;
  Batcher batcher;
  batcher.Begin(Matrix4::Identity, Screen::Resolution(), GraphicsDevice::Get().Rules());
  batcher.Add(speck, speck.Bounds(), {.Material = material.Get(), .Mask = pairing.IsMasked ? &mask : nullptr});

  device.Draw(batcher, batcher.Batches(), pairing.IsOffScreen ? device.Borrow({320, 180}).Get() : screen);
}

size_t nextPairing = 0;

const std::vector<Pairing>& Pairings() {
  static const std::vector<Pairing> pairings = UsualPairings();
  return pairings;
}

}  // namespace

void WarmUpNextShader(RenderTexture* screen) {
  if (nextPairing < Pairings().size() && GraphicsDevice::Get().IsSoftware()) {
    DrawSpeck(Pairings()[nextPairing++], screen);
  }
}

bool AreShadersWarm() { return nextPairing >= Pairings().size() || !GraphicsDevice::Get().IsSoftware(); }

}  // namespace Engine
