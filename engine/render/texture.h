#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"

namespace Engine {

/// A whole picture as the graphics card takes it: rows from the bottom up, alpha multiplied in, and its smaller
/// copies for drawing it shrunk. Working it out is slow, so pictures that arrive on a worker thread get it there.
struct TextureLevels {
  struct Level {
    Vector2Int Size;
    size_t Offset = 0;
  };

  std::vector<uint8_t> Bytes;
  std::vector<Level> Levels;
  bool IsOpaque = false;

  /// Empty for pictures of one channel, which are never shrunk.
  static std::shared_ptr<const TextureLevels> Of(const Bitmap& pixels);
};

/// Pixels decoded away from the main thread, with what the graphics card will need of them.
struct DecodedPicture {
  Bitmap Pixels;
  std::shared_ptr<const TextureLevels> Levels;

  /// Decodes a PNG or JPEG file; throws FormatError.
  static DecodedPicture Decode(std::span<const uint8_t> file);
};

/// A picture that can be drawn. It reaches the graphics card only when a frame that shows it is rasterised.
/// Texture coordinates run from (0, 0) at the lower left to (1, 1); pixel areas count from the top left, as in Bitmap.
class Texture : public RefCounted {
 public:
  explicit Texture(Bitmap pixels);
  /// `levels` must have been worked out from `pixels`.
  explicit Texture(DecodedPicture picture);
  Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
  Texture(const Texture&) = delete;
  ~Texture() override;

  /// From a PNG or JPEG file; throws FormatError.
  static Ref<Texture> Decode(std::span<const uint8_t> file);
  /// From an SVG document, at its own size times `scale`; throws FormatError.
  static Ref<Texture> FromSvg(std::string_view document, float scale = 1);

  std::string Name;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vector2 Size() const { return ToVector2({_width, _height}); }
  PixelFormat Format() const { return _format; }

  /// Whether coordinates outside 0..1 tile the picture instead of stretching its edge.
  bool Repeats() const { return _repeats; }
  void SetRepeats(bool repeats) { _repeats = repeats; }

  /// True only once the graphics card has the current pixels and none of them lets anything through.
  bool IsKnownOpaque() const { return _isOpaque && _staleTop >= _staleBottom; }

  /// The texture coordinates that cover an area of pixels.
  Rect UvOf(RectInt area) const;

  /// Overwrites an area with rows of the texture's format that lie `stride` bytes apart.
  void Update(RectInt area, const uint8_t* pixels, int stride);
  /// Replaces all pixels by what `paint` writes, but calls it only if and when they are needed.
  void Repaint(std::function<void(Bitmap&)> paint);

  virtual const Bitmap& ReadPixels();
  std::vector<uint8_t> EncodePng() { return ReadPixels().EncodePng(); }

 protected:
  Bitmap _pixels;
  /// What the first upload hands over as it is, as long as the pixels have not changed since.
  std::shared_ptr<const TextureLevels> _levels;

 private:
  friend class GraphicsDevice;

  int _width;
  int _height;
  PixelFormat _format;
  bool _repeats = false;
  std::function<void(Bitmap&)> _pendingPaint;

  /// Rows that the graphics card has not seen yet.
  int _staleTop = 0;
  int _staleBottom = 0;
  unsigned _handle = 0;
  unsigned _framebuffer = 0;
  bool _hasMipmaps = false;
  bool _isOpaque = false;
  /// Tells apart all contents that any texture has had on the card.
  int _uploadNumber = 0;
};

/// A texture that cameras and `Blit` draw into. It starts transparent.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, PixelFormat::PremultipliedRgba) {}

  /// Fetches what was last drawn into it.
  const Bitmap& ReadPixels() override;
};

}  // namespace Engine
