/*
 * Holds a picture's pixels in main memory together with the rectangle of them that the graphics
 * card still lacks. Changes widen that rectangle or store a paint function, and `Settle` does the
 * postponed decoding and painting once the pixels are needed. Prepared pictures lie upside down
 * until `ReadPixels` turns them upright. A render texture's pixels come from the device instead.
 */
#include "engine/render/texture.h"

#include "engine/render/graphics_device.h"

#include <atomic>

#include "engine/render/rendering.h"

namespace Engine {
namespace {

// Goes up with each texture made and does not go down when one is destroyed.
std::atomic<int> madeCount = 0;

}  // namespace

// The size and format are read by the delegated constructor before the body moves the bitmap away.
Texture::Texture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height(), pixels.Format()) {
  _pixels = std::move(pixels);
  MarkAllStale();
}

// The texture gets the default format here, so `Adopt` throws for a picture prepared in any other.
Texture::Texture(PreparedPicture picture) : Texture(picture.UpsideDown.Width(), picture.UpsideDown.Height()) {
  Adopt(std::move(picture));
}

Texture::Texture(int width, int height, PixelFormat format) : _width(width), _height(height), _format(format) {
  if (width < 1 || height < 1 || width > Bitmap::MaxSide || height > Bitmap::MaxSide) {
    throw ArgumentError("A texture cannot be " + std::to_string(width) + "x" + std::to_string(height) + " pixels.");
  }
  ++madeCount;
}

int TexturesMade() { return madeCount; }

Texture::~Texture() {
  if (_handle) {
    GraphicsDevice::ReleaseLater(*this);
  } else if (_roomOrder) {
    GraphicsDevice::Forget(*this);
  }
}

Ref<Texture> Texture::Decode(std::span<const uint8_t> file) { return New<Texture>(Bitmap::Decode(file)); }

// Areas count from the top and coordinates from the bottom. In a 100x100 texture, the area at (10,
// 20) of 30x40 has its lower edge 100 - 20 - 40 = 40 pixels up, giving the corner (0.1, 0.4) and
// the size (0.3, 0.4).
Rect Texture::UvOf(RectInt area) const {
  const Vector2 corner = ToVector2({area.x, _height - area.y - area.height}) / Size();
  const Vector2 size = ToVector2({area.width, area.height}) / Size();
  return {corner.x, corner.y, size.x, size.y};
}

void Texture::Update(RectInt area, const uint8_t* pixels, int stride) {
  // Brings the pixels up to date and upright before part of them is overwritten. This has to
  // precede letting go of the file, which they may have to be decoded from. The qualified call
  // bypasses a render texture's read-back.
  Texture::ReadPixels();
  LetGo(_file);
  _visible = nullptr;
  _pixels.Write(area, pixels, stride);
  // One rectangle stands for all changes, so it grows to span both: rows 10..20 stale and then
  // rows 40..45 written give 10..45, untouched rows included.
  if (_staleTop < _staleBottom) {
    _staleTop = std::min(_staleTop, area.y);
    _staleBottom = std::max(_staleBottom, area.y + area.height);
    _staleLeft = std::min(_staleLeft, area.x);
    _staleRight = std::max(_staleRight, area.x + area.width);
  } else {
    _staleTop = area.y;
    _staleBottom = area.y + area.height;
    _staleLeft = area.x;
    _staleRight = area.x + area.width;
  }
}

void Texture::MarkAllStale() {
  _rowsSent = 0;
  _staleTop = _staleLeft = 0;
  _staleBottom = _height;
  _staleRight = _width;
}

bool Texture::IsAllStale() const {
  return _staleTop == 0 && _staleBottom == _height && _staleLeft == 0 && _staleRight == _width;
}

void Texture::PaintOnce(std::function<void(Bitmap&)> paint) {
  // `Repaint` resets the flag, so it is set afterwards.
  Repaint(std::move(paint));
  _findsClearTexels = true;
}

void Texture::Repaint(std::function<void(Bitmap&)> paint) {
  _findsClearTexels = false;
  // The old pixels stay in the buffer that `paint` is later given, so it must write every one of
  // them.
  _pendingPaint = std::move(paint);
  _isUpsideDown = false;
  LetGo(_mipmaps);
  _visible = nullptr;
  LetGo(_file);
  MarkAllStale();
}

void Texture::Adopt(PreparedPicture picture) {
  // Checked before anything changes, so a refused picture leaves the texture as it was.
  if (picture.UpsideDown.Width() != _width || picture.UpsideDown.Height() != _height ||
      picture.UpsideDown.Format() != _format) {
    throw ArgumentError("A prepared picture must be of its texture's size and format.");
  }
  // A paint still waiting would otherwise run later, over the new pixels.
  _pendingPaint = nullptr;
  _pixels = std::move(picture.UpsideDown);
  _isUpsideDown = true;
  _isOpaque = picture.IsOpaque;
  _mipmaps = std::move(picture.Mipmaps);
  _visible = std::move(picture.Visible);
  _file = std::move(picture.File);
  MarkAllStale();
}

void Texture::Settle() {
  if (_pixels.IsEmpty()) _pixels = _file.empty() ? Bitmap(_width, _height, _format) : Bitmap::Decode(_file);
  // Taken out before it is called, so it runs once at most, even if it throws.
  const auto paint = std::exchange(_pendingPaint, nullptr);
  if (!paint) return;
  paint(_pixels);
  if (std::exchange(_findsClearTexels, false) && _pixels.BytesPerPixel() == 4 && !_pixels.IsOpaque())
    _visible = std::make_shared<VisibleCells>(VisibleCells::Of(_pixels, true));
}

const Bitmap& Texture::ReadPixels() {
  Settle();
  // The smaller copies and the count of sent rows only make sense for the upside-down order, so
  // both go when the rows are flipped.
  if (std::exchange(_isUpsideDown, false)) {
    _pixels.Flip();
    LetGo(_mipmaps);
    _rowsSent = 0;
  }
  return _pixels;
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, PixelFormat::PremultipliedRgba) {
  GraphicsDevice::OrderRoom(*this);
}

const Bitmap& RenderTexture::ReadPixels() {
  // Fetched anew at each call, replacing what the last one returned.
  _pixels = GraphicsDevice::Get().ReadBack(*this);
  return _pixels;
}

}  // namespace Engine
