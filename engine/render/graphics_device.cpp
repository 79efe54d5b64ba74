#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/render/graphics_device_units.h"
#include "engine/render/hidden_areas.h"
#include "engine/render/room_maker.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

/// About what a draw call of its own costs a software rasteriser, in pixels that pay for a texture or a shape's
/// arithmetic that they do not need: a crowd's glowing sticks that a figure joins would all sample her picture.
constexpr float SoftwareBurdenedPixels = 4096;

constexpr int SpareTargetFrames = 120;
/// A small target, such as the steps of a popup's blurred backdrop, is kept far longer: it costs little room, and made
/// anew it would be made in the very frame that the popup opens.
constexpr int SmallSpareTargetFrames = 60 * 60;
/// How many pictures of still shadings that are no longer drawn are kept for the next ones of their sizes, and how
/// long: longer than a banner that turns every few seconds takes to come to rest again.
constexpr size_t MostSpareShadings = 4;
constexpr int SpareShadingFrames = 60 * 15;

/// The device once it has started.
std::atomic<GraphicsDevice*> started = nullptr;

RectInt Scaled(RectInt area, Vector2 scale) {
  const Vector2Int min{RoundToInt(area.x * scale.x), RoundToInt(area.y * scale.y)};
  const Vector2Int max{RoundToInt((area.x + area.width) * scale.x), RoundToInt((area.y + area.height) * scale.y)};
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vector4 UnitNumber(int unit) { return {static_cast<float>(unit)}; }

/// The box of pixels that each triangle of the batch last asked for may touch, in the batcher's target. The software
/// rasteriser transforms and sets up every triangle that a draw call names on the thread that makes the call, and once
/// more for each part of a batch, so a part names only the run of triangles that reach into it.
std::vector<Rect> triangleReach;

void FindTriangleReach(const Batcher& batcher, const Batch& batch) {
  constexpr float Far = 1e6f;
  triangleReach.clear();
  const Matrix4& toClipSpace = batcher.ViewProjection();
  const Vector2 half = batcher.TargetSize() / 2;
  const std::vector<BatchVertex>& vertices = batcher.Vertices();
  const std::vector<uint32_t>& indices = batcher.Indices();
  for (uint32_t at = batch.FirstIndex; at + 3 <= batch.FirstIndex + batch.IndexCount; at += 3) {
    Vector2 min{Far, Far};
    Vector2 max{-Far, -Far};
    for (uint32_t corner = at; corner < at + 3; ++corner) {
      const Vector3 point = vertices[indices[corner]].Vertex.Position;
      const Vector4 clip = toClipSpace.columns[0] * point.x + toClipSpace.columns[1] * point.y +
                           toClipSpace.columns[2] * point.z + toClipSpace.columns[3];
      if (!(clip.w > 0)) {
        min = {-Far, -Far};
        max = {Far, Far};
        break;
      }
      const Vector2 pixel = (Vector2{clip.x, clip.y} / clip.w + Vector2::One) * half;
      min = Min(min, pixel);
      max = Max(max, pixel);
    }
    triangleReach.push_back(Rect::FromMinMax(min, max));
  }
}

/// The first index and the count of the run of the batch's triangles, from the first to the last whose box comes
/// within a pixel of `pixels`.
std::pair<uint32_t, uint32_t> TrianglesReaching(RectInt pixels, uint32_t firstIndex) {
  const Rect near{pixels.x - 1.0f, pixels.y - 1.0f, pixels.width + 2.0f, pixels.height + 2.0f};
  const auto reaches = [&](const Rect& box) {
    return box.XMax() >= near.x && box.x <= near.XMax() && box.YMax() >= near.y && box.y <= near.YMax();
  };
  size_t first = 0;
  while (first < triangleReach.size() && !reaches(triangleReach[first])) ++first;
  if (first == triangleReach.size()) return {firstIndex, 0};
  size_t last = triangleReach.size() - 1;
  while (!reaches(triangleReach[last])) --last;
  return {firstIndex + static_cast<uint32_t>(first * 3), static_cast<uint32_t>((last - first + 1) * 3)};
}

bool Contains(RectInt outer, RectInt inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

GraphicsDevice& GraphicsDevice::Get() {
  static auto* device = started = new GraphicsDevice;
  return *device;
}

GraphicsDevice::GraphicsDevice() : _thread(std::this_thread::get_id()) {
  Window::Get();
  _sceneGeometry = CreateGeometry();
  _quadGeometry = CreateGeometry();
  _isSoftware = std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
  if (_isSoftware) _textureSlots = 1;
  _leavesOutHidden = _isSoftware;
  _keepsGlyphsApart = _isSoftware;
  if (_isSoftware) _mostBurdenedPixels = SoftwareBurdenedPixels;
  _keepsStillShading = _isSoftware;
  _keepsGround = _isSoftware;
  _reusesUnchangedCells = _isSoftware;
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  Bitmap white(1, 1);
  white.SetPixel(0, 0, White32);
  _white = New<Texture>(std::move(white));
}

GraphicsDevice::Geometry GraphicsDevice::CreateGeometry() {
  Geometry geometry;
  glGenVertexArrays(1, &geometry.Layout);
  glGenBuffers(1, &geometry.Vertices);
  glGenBuffers(1, &geometry.Indices);
  glBindVertexArray(geometry.Layout);
  glBindBuffer(GL_ARRAY_BUFFER, geometry.Vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.Indices);

  GLuint location = 0;
  const auto add = [&location](GLint count, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, normalized, sizeof(BatchVertex), reinterpret_cast<void*>(offset));
  };
  add(3, GL_FLOAT, false, offsetof(Vertex, Position));
  add(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Color));
  add(4, GL_FLOAT, false, offsetof(Vertex, Uv));
  add(4, GL_FLOAT, false, offsetof(Vertex, Parameters));
  add(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, OutlineColor));
  add(1, GL_FLOAT, false, offsetof(Vertex, Softness));
  add(3, GL_UNSIGNED_BYTE, false, offsetof(BatchVertex, Shading));
  return geometry;
}

void GraphicsDevice::BeginFrame(float time) {
  _time = time;
  ++_frame;
  // A screen that turns, such as the one that dresses a character, turns back: its targets of either shape stay.
  const Vector2Int shown = Screen::Resolution();
  if (shown != _screenSize && shown == Vector2Int{_screenSize.y, _screenSize.x}) _keepsTargetsForTheTurn = true;
  _screenSize = shown;
  std::erase_if(_spareTargets, [this](auto& spare) {
    if (_keepsTargetsForTheTurn) return false;
    const bool isSmall = IsSmallTarget(SizeOf(spare.first.Get()), _screenSize);
    if (_frame - spare.second <= (isSmall ? SmallSpareTargetFrames : SpareTargetFrames)) return false;
    if (spare.first->ReferenceCount() > 1) _heldTargets.push_back(std::move(spare.first));
    return true;
  });
  // What a borrower held for long goes with it, but on a screen that turns, where it serves the next turn.
  std::erase_if(_heldTargets, [this](Ref<RenderTexture>& held) {
    if (held->ReferenceCount() > 1) return false;
    if (_keepsTargetsForTheTurn) _spareTargets.emplace_back(std::move(held), _frame);
    return true;
  });
  for (Ref<RenderTexture>& spare : _setAside) _spareTargets.emplace_back(std::move(spare), _frame);
  _setAside.clear();
  KeepFreeRooms();
  // What the last frame did not draw has gone or changed.
  std::erase_if(_stillShadings, [this](StillShading& kept) {
    if (_frame - kept.LastFrame <= 1) return false;
    for (Ref<RenderTexture>* pixels : {&kept.Pixels, &kept.Spare})
      if (*pixels) _spareShadings.emplace_back(std::move(*pixels), _frame);
    return true;
  });
  std::erase_if(_spareShadings, [this](const auto& spare) {
    return _frame <= _keepsNoSpareShadingsUntil || _frame - spare.second > SpareShadingFrames;
  });
  if (_spareShadings.size() > MostSpareShadings)
    _spareShadings.erase(_spareShadings.begin(), _spareShadings.end() - MostSpareShadings);
  ForgetFormerGrounds();
  _keptShadingsShown = 0;
  _pixelsCopied = 0;
  _pixelsShaded = 0;
  _trianglesNamed = 0;
  if (!_arrivals.empty()) SendArrivals();
}

void GraphicsDevice::LetGoOfTheScreensSpares() {
  GraphicsDevice* device = started.load();
  if (!device || std::this_thread::get_id() != device->_thread) return;
  device->_keepsTargetsForTheTurn = false;
  device->_spareShadings.clear();
  device->_spareGround = {};
  // The screen that went was drawn in the last frame, and its shadings are let go in the next two.
  device->_keepsNoSpareShadingsUntil = device->_frame + 2;
}

void GraphicsDevice::ReadySpareGround(Vector2Int size) {
  GraphicsDevice* device = started.load();
  if (!device || std::this_thread::get_id() != device->_thread) return;
  auto& [pixels, since] = device->_spareGround;
  if (!pixels || SizeOf(pixels.Get()) != size) pixels = New<RenderTexture>(size.x, size.y);
  since = device->_frame;
  device->FramebufferOf(pixels.Get());
}

void GraphicsDevice::Reserve(Texture& texture) {
  GraphicsDevice* device = started.load();
  if (!device || texture._handle || std::this_thread::get_id() != device->_thread) return;
  if (!device->Order(texture)) device->Arrive(texture, false);
}

void GraphicsDevice::OrderRoom(Texture& texture) {
  GraphicsDevice* device = started.load();
  if (!device || texture._handle || std::this_thread::get_id() != device->_thread) return;
  device->Order(texture);
}

void GraphicsDevice::Forget(const Texture& texture) {
  // An order is only ever given once the maker has started, and it is never stopped.
  if (GraphicsDevice* device = started.load(); device && device->_roomMaker)
    device->_roomMaker->Drop(texture._roomOrder);
}

void GraphicsDevice::Preload(Texture& texture) {
  GraphicsDevice* device = started.load();
  if (!device || std::this_thread::get_id() != device->_thread) return;
  device->Arrive(texture, true);
}

void GraphicsDevice::Draw(const Batcher& batcher, std::span<const Batch> batches, RenderTexture* target) {
  if (batches.empty()) return;
  Load(batcher, _sceneGeometry);
  for (const Batch& batch : batches) {
    if (batch.ReadsBackdrop()) Bind(*BackdropOf(target, *batch.Material), BackdropUnit);
    Submit(batcher, batch, target, _sceneGeometry);
  }
  // The rasteriser's threads start on this while the next pass is being sorted into tiles.
  if (_isSoftware) glFlush();
}

Ref<RenderTexture> GraphicsDevice::ReadableBackdrop(const Ref<RenderTexture>& backdrop, const Material& material) {
  // A sharp backdrop is read as it was drawn, with no copy.
  if (material.GetShader()->ReadsSharpBackdrop()) return backdrop;
  return BlurredCopy(backdrop.Get(), material);
}

void GraphicsDevice::DrawOver(Texture& readable, const Batcher& batcher, const Batch& batch, RenderTexture* target) {
  Bind(readable, BackdropUnit);
  Load(batcher, _sceneGeometry);
  Submit(batcher, batch, target, _sceneGeometry);
}

void GraphicsDevice::DrawFullTarget(Texture& source, RenderTexture* target, const Material* material) {
  Mesh quad;
  quad.Begin(Shading::Picture, &source);
  for (Vertex& corner : quad.AddQuad({-1, -1, 2, 2})) corner.Uv1 = corner.Uv;
  Batcher batcher;
  batcher.Begin(Matrix4::Identity, SizeOf(target));
  batcher.Add(quad, quad.Bounds(), {.Material = material});
  Load(batcher, _quadGeometry);
  for (const Batch& batch : batcher.Batches()) Submit(batcher, batch, target, _quadGeometry);
}

void GraphicsDevice::Load(const Batcher& batcher, const Geometry& geometry) {
  glBindVertexArray(geometry.Layout);
  glBindBuffer(GL_ARRAY_BUFFER, geometry.Vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(batcher.Vertices()).size_bytes(), batcher.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batcher.Indices()).size_bytes(), batcher.Indices().data(),
               GL_STREAM_DRAW);
}

void GraphicsDevice::Submit(const Batcher& batcher, const Batch& batch, RenderTexture* target,
                            const Geometry& geometry) {
  const Vector2Int size = SizeOf(target);
  const Vector2 scale = ToVector2(size) / batcher.TargetSize();
  // The parts' edges lie on the batcher's pixels, which a target of another size would not keep.
  const std::span<const RectInt> scissors = batch.IsPartlyHidden && scale == Vector2::One
                                                ? std::span(batch.Parts).first(batch.PartCount)
                                                : std::span(&batch.Scissor, 1);
  if (scissors.empty() && (batch.UnmaskedPartCount + batch.PlainQuadCount == 0 || scale != Vector2::One)) return;
  if (&geometry == &_sceneGeometry && DrawKept(batcher, batch, target)) return;
  glBindVertexArray(geometry.Layout);
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  Prepare(batch, batcher.ViewProjection(), size);
  bool isReachFound = false;
  const auto draw = [&](RectInt part, uint32_t partFirst, uint32_t partCount) {
    EachLimited(Scaled(part, scale), target, [&](RectInt scissor) {
      uint32_t firstIndex = partFirst;
      uint32_t indexCount = partCount;
      // A part of a batch that its triangles' reach overflows draws only those that come near it.
      if (scale == Vector2::One && firstIndex == batch.FirstIndex && indexCount == batch.IndexCount &&
          !Contains(scissor, HiddenAreas::Overlap(batch.Scissor, batch.Reach))) {
        if (!std::exchange(isReachFound, true)) FindTriangleReach(batcher, batch);
        std::tie(firstIndex, indexCount) = TrianglesReaching(scissor, firstIndex);
        if (indexCount == 0) return;
      }
      glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
      _pixelsShaded += HiddenAreas::Area(HiddenAreas::Overlap(scissor, Scaled(batch.Reach, scale)));
      _trianglesNamed += indexCount / 3;
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    });
  };
  const Texture* picture = batch.Textures[0];
  // Blending what lets nothing through gives what it is, at the price of reading every pixel below.
  const bool isOpaque = batch.CoversTarget && !batch.Material && (!picture || picture->IsKnownOpaque());
  if (isOpaque) glDisable(GL_BLEND);
  for (const RectInt part : scissors) draw(part, batch.FirstIndex, batch.IndexCount);
  if (isOpaque) glEnable(GL_BLEND);
  if (!batch.IsPartlyHidden || scale != Vector2::One) return;

  if (batch.UnmaskedPartCount > 0) {
    Batch open = batch;
    open.Features &= ~Batch::Masked;
    open.Mask = nullptr;
    Prepare(open, batcher.ViewProjection(), size);
    for (const RectInt part : std::span(batch.UnmaskedParts).first(batch.UnmaskedPartCount))
      draw(part, batch.FirstIndex, batch.IndexCount);
  }
  if (batch.PlainQuadCount == 0) return;

  Batch plain = batch;
  plain.Features &= Batch::Masked;
  plain.TextureCount = 0;
  Prepare(plain, batcher.ViewProjection(), size);
  for (const Batch::PlainQuad& quad : std::span(batch.PlainQuads).first(batch.PlainQuadCount)) {
    if (quad.IsOpaque) glDisable(GL_BLEND);
    draw(quad.Pixels, quad.FirstIndex, 6);
    if (quad.IsOpaque) glEnable(GL_BLEND);
  }
}

void GraphicsDevice::Prepare(const Batch& batch, const Matrix4& viewProjection, Vector2Int targetSize) {
  glBlendFuncSeparate(batch.Multiplies ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA,
                      batch.Multiplies ? GL_ZERO : GL_ONE, batch.Multiplies ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

  // Small things share one general program, because every further variant stalls a frame while it compiles.
  constexpr uint8_t General = Batch::Shapes | Batch::Glyphs | Batch::OneTexture | Batch::ManyTextures;
  const uint8_t features = batch.Features & Batch::ManyTextures ? batch.Features | General : batch.Features;
  const Program& program = ProgramFor(features, batch.Material);
  program.Use();
  program.Set("uViewProjection", viewProjection);

  const int slots = features & Batch::ManyTextures ? Batch::TextureSlots : batch.TextureCount;
  for (int slot = 0; slot < slots; ++slot) {
    Bind(slot < batch.TextureCount ? *batch.Textures[slot] : *_white, slot, batch.Shrinks && !batch.FillsTarget);
  }
  if (batch.Mask) ApplyMask(program, *batch.Mask);
  if (!batch.Material) return;

  const Vector2 texel = Vector2::One / (batch.Textures[0] ? batch.Textures[0]->Size() : Vector2::One);
  program.Set("uTexelSize", Vector4{texel.x, texel.y});
  program.Set("uTargetSize", Vector4{static_cast<float>(targetSize.x), static_cast<float>(targetSize.y)});
  program.Set("uTime", Vector4{_time});
  ApplyMaterial(program, *batch.Material);
}

void GraphicsDevice::ApplyMask(const Program& program, const MaskShape& mask) {
  program.Set("uMaskFromWorld", mask.FromWorld);
  program.Set("uMaskBox", Vector4{mask.HalfSize.x, mask.HalfSize.y, mask.Softness, mask.Texture ? 1.0f : 0.0f});
  program.Set("uMaskRadii", mask.Radii);
  program.Set("uMaskUv", Vector4{mask.Uv.x, mask.Uv.y, mask.Uv.width, mask.Uv.height});
  Bind(mask.Texture ? *mask.Texture : *_white, MaskUnit);
}

void GraphicsDevice::ApplyMaterial(const Program& program, const Material& material) {
  int unit = FirstMaterialUnit;
  // Going by the program's list resets what another material of the same shader has left behind.
  for (const Program::Uniform& uniform : program.Uniforms()) {
    if (uniform.Name.starts_with('u')) continue;
    if (uniform.Type == GL_SAMPLER_2D) {
      const Ref<Texture> texture = material.GetTexture(uniform.Name);
      Bind(texture ? *texture : *_white, unit);
      program.Set(uniform.Name, UnitNumber(unit++));
    } else {
      program.Set(uniform.Name, material.GetVector(uniform.Name));
    }
  }
}

const Program& GraphicsDevice::ProgramFor(uint8_t features, const Material* material) {
  const auto [entry, isNew] = _programs.try_emplace({features, material ? material->GetShader() : nullptr,
                                                     material ? material->Keywords() : std::vector<std::string>()});
  std::optional<Program>& program = entry->second;
  if (isNew) {
    try {
      program.emplace(features, material).Use();
      for (int slot = 0; slot < Batch::TextureSlots; ++slot)
        program->Set("uTexture" + std::to_string(slot), UnitNumber(slot));
      program->Set("uMaskTexture", UnitNumber(MaskUnit));
      program->Set("uBackdrop", UnitNumber(BackdropUnit));
    } catch (const InvalidOperationError& error) {
      if (!material) throw;
      Log::Error(error.what());
    }
  }
  return program ? *program : ProgramFor(features, nullptr);
}

void GraphicsDevice::Validate(const Material& material) { Program(Batch::OneTexture, &material); }

}  // namespace Engine
