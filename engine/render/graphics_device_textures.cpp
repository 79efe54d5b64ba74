#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>

#include "engine/render/graphics_device_units.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/room_maker.h"

namespace Engine {
namespace {

/// How much of a picture is made ready for the card at a time.
constexpr int BandBytes = 256 * 1024;
/// How much of the preloaded pictures a frame hands to the card: a picture of the screen's size takes a few frames,
/// and none of them stutters for it.
constexpr size_t ArrivalBytes = 2 * 1024 * 1024;

/// A smaller texture's room is made in less time than waiting for another thread might take.
constexpr int LeastPixelsMadeAside = 512 * 512;

/// Room on the card that a new texture of its size and kind can take over: making room costs the software rasteriser
/// about as much as filling it. Twice this held a live some 20 MB higher, with no faster scene change to show for it.
constexpr size_t FreeRoomBytes = 16 * 1024 * 1024;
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

}  // namespace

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

bool GraphicsDevice::HasFreeRoom(Vector2Int size, bool isTarget) const {
  return std::ranges::any_of(_freeRooms,
                             [&](const FreeRoom& room) { return room.Size == size && room.IsTarget == isTarget; });
}

bool GraphicsDevice::Order(Texture& texture) {
  if (texture._roomOrder) return true;
  const bool isTarget = dynamic_cast<RenderTexture*>(&texture);
  // Only the two kinds that are made all the time, and only where making room is slow.
  if (!_isSoftware || texture.Format() == PixelFormat::Alpha || (!isTarget && !texture.IsAllStale())) return false;
  const Vector2Int size{texture.Width(), texture.Height()};
  if (size.x * size.y < LeastPixelsMadeAside || HasFreeRoom(size, isTarget)) return false;
  if (!std::exchange(_hasTriedRoomMaker, true)) _roomMaker = RoomMaker::Start();
  if (!_roomMaker) return false;
  texture._roomOrder = _roomMaker->Ask({size, isTarget ? 0 : static_cast<int>(MipmapSizes(size).size() + 1)});
  return true;
}

bool GraphicsDevice::TakeMadeRoom(Texture& texture) {
  const int order = std::exchange(texture._roomOrder, 0);
  const unsigned made = order ? _roomMaker->Take(order) : 0;
  if (!made) return false;
  ++roomsMade;
  texture._handle = made;
  glBindTexture(GL_TEXTURE_2D, made);
  if (auto* target = dynamic_cast<RenderTexture*>(&texture)) {
    ClearNew(*target);
    return true;
  }
  // A picture is only ordered while all its pixels are still to come, which stays so until it has room.
  texture._hasMipmapRoom = true;
  return true;
}

void GraphicsDevice::Allocate(Texture& texture) {
  const bool isAlpha = texture.Format() == PixelFormat::Alpha;
  const bool isAboutToBeFilled = texture.IsAllStale();
  auto* target = dynamic_cast<RenderTexture*>(&texture);
  if (TakeMadeRoom(texture)) return;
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
  Texture::LetGo(texture._mipmaps);
  texture._rowsSent = 0;
  texture._staleTop = texture._staleBottom = texture._staleLeft = texture._staleRight = 0;
  if (!texture._file.empty()) {
    texture._pixels = Bitmap();
    texture._isUpsideDown = false;
  }
  return true;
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
  for (auto arrival = _arrivals.begin(); arrival != _arrivals.end() && budget > 0;) {
    Texture& picture = *arrival->Picture;
    if (!picture._handle) {
      // One whose room is still being made aside waits for a later frame, without holding up the others.
      if (picture._roomOrder && !_roomMaker->IsMade(picture._roomOrder)) {
        ++arrival;
        continue;
      }
      // Making room costs the driver about as much as filling it, and goes at once: the first in a frame, or alone.
      const size_t room = picture._roomOrder ? 0 : static_cast<size_t>(picture.Width()) * picture.Height() * 4 * 4 / 3;
      if (room > budget && budget < ArrivalBytes) return;
      Allocate(picture);
      budget -= std::min(budget, room);
    }
    if (arrival->WithPixels && !Send(picture, budget)) return;
    arrival = _arrivals.erase(arrival);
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
                  isAsIs                             ? GL_NEAREST
                  : texture._hasMipmaps && mayShrink ? GL_LINEAR_MIPMAP_NEAREST
                                                     : GL_LINEAR);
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

}  // namespace Engine
