#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/shader.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

constexpr int MaskUnit = Batch::TextureSlots;
constexpr int BackdropUnit = MaskUnit + 1;
/// Creating a texture binds it, which must not disturb the units that a batch draws from.
constexpr int ScratchUnit = BackdropUnit + 1;
constexpr int FirstMaterialUnit = ScratchUnit + 1;
constexpr int SpareTargetFrames = 120;
/// How much of a picture is made ready for the card at a time.
constexpr int BandBytes = 256 * 1024;
/// How much of the preloaded pictures a frame hands to the card: a picture of the screen's size takes a few frames,
/// and none of them stutters for it.
constexpr size_t ArrivalBytes = 2 * 1024 * 1024;
/// Keeping the ground's pixels costs a frame a little extra, which a picture that only pauses would not repay.
constexpr int FramesUntilStill = 3;
/// A shader over fewer pixels than this costs less than keeping its pixels would save.
constexpr int LeastKeptPixels = 64 * 64;
/// The software rasteriser shades a pixel from values that it works out at the corner of its tile of this many pixels
/// square, so a drawing moved by whole tiles comes out the same to the last bit.
constexpr int RasterTile = 64;

const Shader BlurPass("Hidden/BlurPass", R"(
  uniform vec2 _Direction;
  vec4 Shade() {
    // Nine binomial taps, folded into five by sampling between texels.
    vec2 near = _Direction * uTexelSize * 1.3846;
    vec2 far = _Direction * uTexelSize * 3.2308;
    vec4 sum = MainTexture(vUv) * 0.2270 + (MainTexture(vUv + near) + MainTexture(vUv - near)) * 0.3162 +
               (MainTexture(vUv + far) + MainTexture(vUv - far)) * 0.0703;
    return vec4(sum.rgb, 1.0);
  }
)");

/// The device once it has started.
std::atomic<GraphicsDevice*> started = nullptr;

/// Room on the card that a new texture of its size and kind can take over: making room costs the software rasteriser
/// about as much as filling it.
constexpr size_t FreeRoomBytes = 32 * 1024 * 1024;
/// Long enough for a screen that is left and soon opened again, or a picture that is swapped for another like it.
constexpr std::chrono::seconds FreeRoomLife(10);

/// What dead textures held on the card. It is never destroyed, because textures in static storage may die after it
/// would.
struct Graveyard {
  struct Room {
    GLuint Texture = 0;
    GLuint Framebuffer = 0;
    Vector2Int Size;
    bool IsTarget = false;
    /// Whether another texture can take it over as it is.
    bool IsReusable = false;
  };

  std::mutex Mutex;
  std::vector<Room> Rooms;

  static Graveyard& Get() {
    static auto* instance = new Graveyard;
    return *instance;
  }
};

int roomsMade = 0;

/// Gives the bound texture its smaller copies, for which it has room. The driver would make them in a way that waits
/// for a whole drawing pass.
void UploadMipmaps(const std::vector<uint8_t>& mipmaps, Vector2Int size) {
  const uint8_t* level = mipmaps.data();
  for (int number = 1; const Vector2Int levelSize : MipmapSizes(size)) {
    glTexSubImage2D(GL_TEXTURE_2D, number++, 0, 0, levelSize.x, levelSize.y, GL_RGBA, GL_UNSIGNED_BYTE, level);
    level += static_cast<size_t>(levelSize.x) * levelSize.y * 4;
  }
}

RectInt Scaled(RectInt area, Vector2 scale) {
  const Vector2Int min{RoundToInt(area.x * scale.x), RoundToInt(area.y * scale.y)};
  const Vector2Int max{RoundToInt((area.x + area.width) * scale.x), RoundToInt((area.y + area.height) * scale.y)};
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vector4 UnitNumber(int unit) { return {static_cast<float>(unit)}; }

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
  _keepsStillShading = _isSoftware;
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

void GraphicsDevice::ReleaseLater(const Texture& texture) {
  // Only the two kinds that are made all the time: pictures filled whole with their smaller copies, and targets.
  const bool isTarget = texture._framebuffer && !texture._hasMipmapRoom;
  const bool isReusable = isTarget || (texture._hasMipmapRoom && !texture._framebuffer);
  Graveyard& graveyard = Graveyard::Get();
  const std::lock_guard lock(graveyard.Mutex);
  graveyard.Rooms.push_back(
      {texture._handle, texture._framebuffer, {texture.Width(), texture.Height()}, isTarget, isReusable});
}

int GraphicsDevice::RoomsMade() { return roomsMade; }

void GraphicsDevice::BeginFrame(float time) {
  _time = time;
  ++_frame;
  std::erase_if(_spareTargets, [this](const auto& spare) { return _frame - spare.second > SpareTargetFrames; });
  KeepFreeRooms();
  // What the last frame did not draw has gone or changed.
  std::erase_if(_stillShadings, [this](const StillShading& kept) { return _frame - kept.LastFrame > 1; });
  _keptShadingsShown = 0;
  if (!_arrivals.empty()) SendArrivals();
}

void GraphicsDevice::KeepFreeRooms() {
  std::vector<GLuint> textures;
  std::vector<GLuint> framebuffers;
  const auto now = std::chrono::steady_clock::now();
  {
    Graveyard& graveyard = Graveyard::Get();
    const std::lock_guard lock(graveyard.Mutex);
    for (const Graveyard::Room& room : graveyard.Rooms) {
      if (!room.IsReusable) {
        textures.push_back(room.Texture);
        framebuffers.push_back(room.Framebuffer);
        continue;
      }
      size_t bytes = static_cast<size_t>(room.Size.x) * room.Size.y * 4;
      if (!room.IsTarget) {
        for (const Vector2Int level : MipmapSizes(room.Size)) bytes += static_cast<size_t>(level.x) * level.y * 4;
      }
      _freeRooms.push_back({room.Texture, room.Framebuffer, room.Size, room.IsTarget, bytes, now});
    }
    graveyard.Rooms.clear();
  }
  size_t kept = 0;
  for (const FreeRoom& room : _freeRooms) kept += room.Bytes;
  size_t gone = 0;
  for (; gone < _freeRooms.size(); ++gone) {
    const FreeRoom& room = _freeRooms[gone];
    if (now - room.GivenUp <= FreeRoomLife && kept <= FreeRoomBytes) break;
    kept -= room.Bytes;
    textures.push_back(room.Texture);
    framebuffers.push_back(room.Framebuffer);
  }
  _freeRooms.erase(_freeRooms.begin(), _freeRooms.begin() + static_cast<std::ptrdiff_t>(gone));
  glDeleteFramebuffers(static_cast<GLsizei>(framebuffers.size()), framebuffers.data());
  glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

bool GraphicsDevice::TakeFreeRoom(Texture& texture, bool isTarget) {
  const Vector2Int size{texture.Width(), texture.Height()};
  const auto now = std::chrono::steady_clock::now();
  // The newest first, and none kept too long: a window's frames would have let go of it.
  for (auto room = _freeRooms.rbegin(); room != _freeRooms.rend() && now - room->GivenUp <= FreeRoomLife; ++room) {
    if (room->Size != size || room->IsTarget != isTarget) continue;
    texture._handle = room->Texture;
    texture._framebuffer = room->Framebuffer;
    _freeRooms.erase(std::next(room).base());
    glBindTexture(GL_TEXTURE_2D, texture._handle);
    return true;
  }
  return false;
}

Vector2Int GraphicsDevice::SizeOf(const RenderTexture* target) {
  return target ? Vector2Int{target->Width(), target->Height()} : Window::Get().SurfaceSize();
}

Ref<RenderTexture> GraphicsDevice::Borrow(Vector2Int size) {
  for (auto& [texture, lastLent] : _spareTargets) {
    if (texture->ReferenceCount() > 1 || SizeOf(texture.Get()) != size) continue;
    lastLent = _frame;
    // What it held for its last borrower says nothing of what it will hold.
    texture->_isOpaque = false;
    return texture;
  }
  return _spareTargets.emplace_back(New<RenderTexture>(size.x, size.y), _frame).first;
}

void GraphicsDevice::KeepSpares(Vector2Int size, int count) {
  for (auto& [texture, lastLent] : _spareTargets) {
    if (count == 0) return;
    if (SizeOf(texture.Get()) != size) continue;
    lastLent = _frame;
    --count;
  }
  for (; count > 0; --count)
    FramebufferOf(_spareTargets.emplace_back(New<RenderTexture>(size.x, size.y), _frame).first.Get());
}

void GraphicsDevice::Reserve(Texture& texture) {
  GraphicsDevice* device = started.load();
  if (!device || texture._handle || std::this_thread::get_id() != device->_thread) return;
  device->Arrive(texture, false);
}

void GraphicsDevice::Allocate(Texture& texture) {
  const bool isAlpha = texture.Format() == PixelFormat::Alpha;
  const bool isAboutToBeFilled = texture.IsAllStale();
  auto* target = dynamic_cast<RenderTexture*>(&texture);
  // Room given up shows nothing of what it held: a picture's filling overwrites every level, and a target is cleared.
  if (isAboutToBeFilled && !isAlpha) {
    texture._hasMipmapRoom = true;
    if (TakeFreeRoom(texture, false)) return;
  } else if (target && TakeFreeRoom(texture, true)) {
    return ClearNew(*target);
  }
  ++roomsMade;
  glGenTextures(1, &texture._handle);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MipmapLevels);
  if (isAboutToBeFilled && !isAlpha) {
    // Room for its smaller copies too: adding a level later has the driver copy the whole picture anew.
    const auto levels = static_cast<GLsizei>(MipmapSizes({texture.Width(), texture.Height()}).size() + 1);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());
    return;
  }
  if (target) {
    // The card clears a target far faster than it takes in a picture's worth of zeros.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ClearNew(*target);
    return;
  }
  const size_t size = static_cast<size_t>(texture.Width()) * texture.Height() * (isAlpha ? 1 : 4);
  const std::vector<uint8_t> zeros(isAboutToBeFilled ? 0 : size);
  glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
               isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, isAboutToBeFilled ? nullptr : zeros.data());
  if (!isAlpha) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void GraphicsDevice::ClearNew(RenderTexture& target) {
  // A target may first be met as a picture in the middle of drawing into another, whose state must stay as it is.
  GLint framebuffer = 0;
  GLfloat color[4] = {};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
  const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);

  if (!target._framebuffer) glGenFramebuffers(1, &target._framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._handle, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  glClearColor(color[0], color[1], color[2], color[3]);
  if (isScissored) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

void GraphicsDevice::Upload(Texture& texture) {
  const Bitmap& pixels = texture.Texture::ReadPixels();
  const bool isWhole = texture.IsAllStale();
  const int bottom = std::exchange(texture._staleBottom, 0);
  const int rows = bottom - std::exchange(texture._staleTop, 0);
  const int left = std::exchange(texture._staleLeft, 0);
  const int columns = std::exchange(texture._staleRight, 0) - left;
  const auto stride = static_cast<size_t>(columns) * pixels.BytesPerPixel();
  const size_t offset = static_cast<size_t>(left) * pixels.BytesPerPixel();

  _uploadBuffer.resize(stride * rows);
  for (int row = 0; row < rows; ++row) {
    std::memcpy(&_uploadBuffer[stride * row], pixels.Row(bottom - 1 - row) + offset, stride);
  }
  texture._isOpaque = isWhole && pixels.IsOpaque();
  if (pixels.Format() == PixelFormat::Rgba && !texture._isOpaque) {
    Premultiply(_uploadBuffer.data(), _uploadBuffer.data(), _uploadBuffer.size());
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, pixels.Height() - bottom, columns, rows,
                  pixels.Format() == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, _uploadBuffer.data());
}

bool GraphicsDevice::UploadPrepared(Texture& texture, size_t& budget) {
  const Bitmap& pixels = texture._pixels;
  const auto stride = static_cast<size_t>(pixels.Stride());
  // A few rows at a time stay in the processor's cache on their way to the driver; opaque ones go as they are.
  const int band = texture._isOpaque ? pixels.Height() : std::max(1, BandBytes / pixels.Stride());
  while (texture._rowsSent < pixels.Height()) {
    if (budget == 0) return false;
    const int row = texture._rowsSent;
    const auto affordable = static_cast<int>(std::min<size_t>(budget / stride + 1, INT_MAX));
    const int count = std::min({band, pixels.Height() - row, affordable});
    const uint8_t* rows = pixels.Row(row);
    if (!texture._isOpaque) {
      _uploadBuffer.resize(stride * count);
      Premultiply(rows, _uploadBuffer.data(), stride * count);
      rows = _uploadBuffer.data();
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, pixels.Width(), count, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    texture._rowsSent += count;
    budget -= std::min(budget, stride * count);
  }
  // The smaller copies wait for the next share when this one is spent.
  if (budget == 0) return false;
  UploadMipmaps(texture._mipmaps, {pixels.Width(), pixels.Height()});
  budget -= std::min(budget, texture._mipmaps.size());
  texture._mipmaps = {};
  texture._rowsSent = 0;
  texture._staleTop = texture._staleBottom = texture._staleLeft = texture._staleRight = 0;
  if (!texture._file.empty()) {
    texture._pixels = Bitmap();
    texture._isUpsideDown = false;
  }
  return true;
}

void GraphicsDevice::Preload(Texture& texture) {
  GraphicsDevice* device = started.load();
  if (!device || std::this_thread::get_id() != device->_thread) return;
  device->Arrive(texture, true);
}

void GraphicsDevice::Arrive(Texture& texture, bool withPixels) {
  const auto queued =
      std::ranges::find(_arrivals, &texture, [](const Arrival& arrival) { return arrival.Picture.Get(); });
  if (queued == _arrivals.end()) {
    _arrivals.push_back({&texture, withPixels});
  } else {
    queued->WithPixels |= withPixels;
  }
}

void GraphicsDevice::SendArrivals() {
  // What nobody else holds any longer will never be shown.
  std::erase_if(_arrivals, [](const Arrival& arrival) { return arrival.Picture->ReferenceCount() == 1; });
  glActiveTexture(GL_TEXTURE0 + ScratchUnit);
  size_t budget = ArrivalBytes;
  while (!_arrivals.empty() && budget > 0) {
    const auto& [picture, withPixels] = _arrivals.front();
    if (!picture->_handle) {
      // Making room costs the driver about as much as filling it, and goes at once: the first in a frame, or alone.
      const size_t room = static_cast<size_t>(picture->Width()) * picture->Height() * 4 * 4 / 3;
      if (room > budget && budget < ArrivalBytes) return;
      Allocate(*picture);
      budget -= std::min(budget, room);
    }
    if (withPixels && !Send(*picture, budget)) return;
    _arrivals.pop_front();
  }
}

void GraphicsDevice::SendWhole(Texture& texture) {
  glActiveTexture(GL_TEXTURE0 + ScratchUnit);
  Ready(texture);
}

void GraphicsDevice::Bind(Texture& texture, int unit, bool mayShrink) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Ready(texture);
  // Both filters, since room given up may come to a texture that is read otherwise.
  const bool isAsIs = texture._isReadAsIs;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  isAsIs ? GL_NEAREST : texture._hasMipmaps && mayShrink ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, isAsIs ? GL_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

bool GraphicsDevice::Send(Texture& texture, size_t& budget) {
  if (!texture._handle) Allocate(texture);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  if (texture._staleTop >= texture._staleBottom) return true;

  const bool isWhole = texture.IsAllStale();
  // A picture that changes after its first use is likely to change again, too often to pay for mipmaps.
  texture._hasMipmaps = texture._hasMipmapRoom && texture._uploadNumber == 0 && isWhole;
  texture.Settle();
  if (texture._isUpsideDown && texture._hasMipmaps) {
    if (!UploadPrepared(texture, budget)) return false;
  } else {
    Upload(texture);
    budget -= std::min(budget, _uploadBuffer.size());
    if (texture._hasMipmaps) {
      const Vector2Int size{texture.Width(), texture.Height()};
      UploadMipmaps(MakeMipmaps(_uploadBuffer.data(), size, false), size);
    }
  }
  texture._uploadNumber = ++_uploadCount;
  return true;
}

unsigned GraphicsDevice::FramebufferOf(RenderTexture* target) {
  if (!target) return 0;
  // A new target gets its framebuffer with its room, unless pixels were put into it before.
  if (!target->_framebuffer) Bind(*target, ScratchUnit);
  if (!target->_framebuffer) {
    glGenFramebuffers(1, &target->_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->_handle, 0);
  }
  return target->_framebuffer;
}

void GraphicsDevice::Clear(RenderTexture* target, Color color) {
  if (target) target->_isOpaque = false;
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  ScissorToArea(SizeOf(target));
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

RectInt GraphicsDevice::Limited(RectInt scissor, Vector2Int targetSize) const {
  if (!_area) return scissor;
  const Vector2 size = ToVector2(targetSize);
  const int left = std::max(scissor.x, FloorToInt(_area->x * size.x));
  const int bottom = std::max(scissor.y, FloorToInt(_area->y * size.y));
  const int right = std::min(scissor.x + scissor.width, CeilToInt(_area->XMax() * size.x));
  const int top = std::min(scissor.y + scissor.height, CeilToInt(_area->YMax() * size.y));
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

void GraphicsDevice::ScissorToArea(Vector2Int targetSize) const {
  if (!_area) return glDisable(GL_SCISSOR_TEST);
  const RectInt area = Limited({0, 0, targetSize.x, targetSize.y}, targetSize);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
}

void GraphicsDevice::Copy(RenderTexture* source, RenderTexture* target) {
  if (target) target->_isOpaque = source && source->_isOpaque;
  const GLuint from = FramebufferOf(source);
  const GLuint to = FramebufferOf(target);
  const Vector2Int fromSize = SizeOf(source);
  const Vector2Int toSize = SizeOf(target);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  ScissorToArea(toSize);
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void GraphicsDevice::CopyArea(RenderTexture* source, RenderTexture* target, RectInt area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(source));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(target));
  glDisable(GL_SCISSOR_TEST);
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GraphicsDevice::ReadBack(RenderTexture& source) {
  Bitmap pixels(source.Width(), source.Height(), PixelFormat::PremultipliedRgba);
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(&source));
  glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
  for (int top = 0, bottom = pixels.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.Row(top), pixels.Row(top + 1), pixels.Row(bottom));
  }
  return pixels;
}

void GraphicsDevice::Finish() { glFinish(); }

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

void GraphicsDevice::DrawOver(RenderTexture& backdrop, const Batcher& batcher, const Batch& batch,
                              RenderTexture* target) {
  // A sharp backdrop is read as it was drawn, with no copy.
  if (batch.Material->GetShader()->ReadsSharpBackdrop()) {
    Bind(backdrop, BackdropUnit);
  } else {
    Bind(*BlurredCopy(&backdrop, *batch.Material), BackdropUnit);
  }
  Load(batcher, _sceneGeometry);
  Submit(batcher, batch, target, _sceneGeometry);
}

// Filtering a picture over the whole screen is a third of a software rasteriser's frame, and copying is nearly free.
void GraphicsDevice::MarkDrawn(RenderTexture& target, bool isOpaque) {
  target._isOpaque = isOpaque;
  target._uploadNumber = ++_uploadCount;
}

void GraphicsDevice::DrawGround(const Batcher& batcher, const Batch& batch, RenderTexture* target) {
  const Texture* picture = batch.Textures[0];
  if (!_isSoftware || !picture) return Draw(batcher, {&batch, 1}, target);

  const Vector2Int size = SizeOf(target);
  Ground::Description look{batcher.ViewProjection(), size, picture->_uploadNumber};
  for (uint32_t corner = 0; corner < 4; ++corner) {
    const Vertex& vertex = batcher.Vertices()[batcher.Indices()[batch.FirstIndex] + corner].Vertex;
    look.Corners[corner] = {vertex.Position, vertex.Uv, vertex.Color};
  }
  if (look != _ground.Look) _ground = {look};
  if (!_ground.Pixels) {
    if (++_ground.StillFrames < FramesUntilStill) return Draw(batcher, {&batch, 1}, target);
    _ground.Pixels = Borrow(size);
    // Kept while what lies over it moves, so whole.
    Batch whole = batch;
    whole.IsPartlyHidden = false;
    whole.PlainQuadCount = 0;
    whole.UnmaskedPartCount = 0;
    Draw(batcher, {&whole, 1}, _ground.Pixels.Get());
  }
  Copy(_ground.Pixels.Get(), target);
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
  const auto draw = [&](RectInt part, uint32_t firstIndex, uint32_t indexCount) {
    const RectInt scissor = Limited(Scaled(part, scale), size);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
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
  if (kept->LastFrame == _frame || kept->Look != look) *kept = {.Target = target, .Look = std::move(look)};
  kept->LastFrame = _frame;
  if (!kept->Pixels) {
    if (++kept->StillFrames < FramesUntilStill) return false;
    kept->Pixels = ShadeAlone(batcher, batch, kept->Look.Box, size);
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
  const auto add = [&inputs](const auto& value) {
    const auto* words = reinterpret_cast<const uint32_t*>(&value);
    inputs.insert(inputs.end(), words, words + sizeof value / sizeof(uint32_t));
  };
  const auto addTexture = [&](const Texture* texture) {
    add(reinterpret_cast<uintptr_t>(texture));
    add(texture ? texture->_uploadNumber : 0);
    add(static_cast<uint32_t>(texture && texture->_staleTop < texture->_staleBottom));
  };
  for (uint32_t at = batch.FirstIndex; at < batch.FirstIndex + batch.IndexCount; ++at) {
    const BatchVertex& corner = batcher.Vertices()[batcher.Indices()[at]];
    const Vertex& vertex = corner.Vertex;
    add(vertex.Position);
    add(vertex.Color);
    add(vertex.Uv);
    add(vertex.Uv1);
    add(vertex.Parameters);
    add(vertex.OutlineColor);
    add(vertex.Softness);
    add(std::array<uint8_t, 4>{static_cast<uint8_t>(corner.Shading), corner.TextureNumber, corner.Covers, 0});
  }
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
                                              Vector2Int targetSize) {
  // From the corner of a tile, so that each pixel is shaded from the same values as in the target.
  const int left = box.x / RasterTile * RasterTile;
  const int bottom = box.y / RasterTile * RasterTile;
  const auto pixels = New<RenderTexture>(box.x + box.width - left, box.y + box.height - bottom);
  pixels->_isReadAsIs = true;
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(pixels.Get()));
  glBindVertexArray(_sceneGeometry.Layout);
  glViewport(-left, -bottom, targetSize.x, targetSize.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x - left, box.y - bottom, box.width, box.height);
  Prepare(batch, batcher.ViewProjection(), targetSize);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(batch.FirstIndex * sizeof(uint32_t)));
  MarkDrawn(*pixels, false);
  return pixels;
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

int GraphicsDevice::BlurPasses(const Material& material) const {
  if (material.IsKeywordEnabled("_QUALITY_LOW")) return 1;
  return _isSoftware || material.IsKeywordEnabled("_QUALITY_MID") ? 2 : 4;
}

Vector2Int GraphicsDevice::BackdropSize(Vector2Int targetSize, const Material& material) const {
  if (material.GetShader()->ReadsSharpBackdrop()) return targetSize;
  // The blur spans about the same share of the screen at every quality: more passes over a finer copy.
  const float longerSide = 200 * std::sqrt(static_cast<float>(BlurPasses(material)));
  const float rate = std::min(longerSide / static_cast<float>(std::max(targetSize.x, targetSize.y)), 1.0f);
  return {std::max(1, RoundToInt(targetSize.x * rate)), std::max(1, RoundToInt(targetSize.y * rate))};
}

Ref<RenderTexture> GraphicsDevice::BackdropOf(RenderTexture* source, const Material& material) {
  if (!material.GetShader()->ReadsSharpBackdrop()) return BlurredCopy(source, material);
  const Ref<RenderTexture> copy = Borrow(SizeOf(source));
  Copy(source, copy.Get());
  return copy;
}

Ref<RenderTexture> GraphicsDevice::BlurredCopy(RenderTexture* source, const Material& material) {
  // A copy that shrinks by more than this skips so many pixels that the blur would flicker.
  constexpr int LargestStep = 3;
  const Vector2Int finalSize = BackdropSize(SizeOf(source), material);
  Vector2Int size = SizeOf(source);
  Ref<RenderTexture> blurred;
  do {
    size = {std::max(size.x / LargestStep, finalSize.x), std::max(size.y / LargestStep, finalSize.y)};
    const Ref<RenderTexture> smaller = Borrow(size);
    Copy(blurred ? blurred.Get() : source, smaller.Get());
    blurred = smaller;
  } while (size != finalSize);

  Ref<RenderTexture> other = Borrow(size);
  Material pass(BlurPass.Name());
  for (int step = 0; step < BlurPasses(material) * 2; ++step) {
    pass.SetVector("_Direction", step % 2 ? Vector4{0, 1} : Vector4{1, 0});
    DrawFullTarget(*blurred, other.Get(), &pass);
    std::swap(blurred, other);
  }
  return blurred;
}

}  // namespace Engine
