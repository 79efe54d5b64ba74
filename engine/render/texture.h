#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "engine/render/prepared_picture.h"

namespace Engine {

/// A picture that can be drawn. It reaches the graphics card only when a frame that shows it is rasterised.
/// Texture coordinates run from (0, 0) at the lower left to (1, 1); pixel areas count from the top left, as in Bitmap.
class Texture : public RefCounted {
 public:
  explicit Texture(Bitmap pixels);
  /// Its first upload hands the prepared pixels over as they are.
  explicit Texture(PreparedPicture picture);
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

  /// What it takes of the processor's memory: pixels, their smaller copies and the file, whatever the card has.
  size_t BytesHeld() const { return _pixels.BytesHeld() + _mipmaps.capacity() + _file.capacity(); }

  /// Where its current pixels are not clear, when that is known.
  const VisibleCells* Visible() const { return _visible.get(); }

  /// True only once the graphics card has the current pixels and none of them lets anything through.
  bool IsKnownOpaque() const { return _isOpaque && _staleTop >= _staleBottom; }

  /// Tells apart every content that any texture has had on the graphics card; none while the card has yet to get some
  /// of its pixels.
  std::optional<int> SentContent() const {
    return _uploadNumber == 0 || _staleTop < _staleBottom ? std::nullopt : std::optional(_uploadNumber);
  }

  /// The texture coordinates that cover an area of pixels.
  Rect UvOf(RectInt area) const;

  /// Overwrites an area with rows of the texture's format that lie `stride` bytes apart.
  void Update(RectInt area, const uint8_t* pixels, int stride);
  /// Replaces all pixels by what `paint` writes, but calls it only if and when they are needed.
  void Repaint(std::function<void(Bitmap&)> paint);
  /// The same, for a picture painted once, whose clear texels are then found as a decoded picture's are, so that a
  /// drawing of it may leave them out and a still screen's cells that only they cover stay as they were.
  void PaintOnce(std::function<void(Bitmap&)> paint);

  virtual const Bitmap& ReadPixels();
  std::vector<uint8_t> EncodePng() { return ReadPixels().EncodePng(); }

  /// Replaces all pixels by ones prepared for the graphics card, which must be of the texture's size and format.
  void Adopt(PreparedPicture picture);

 protected:
  Bitmap _pixels;

 private:
  friend class GraphicsDevice;

  /// Runs what was put off until the pixels are needed. They may then still be upside down.
  void Settle();
  void MarkAllStale();
  bool IsAllStale() const;
  /// Empties bytes and gives their memory back, which assigning `{}` to them would keep.
  static void LetGo(std::vector<uint8_t>& bytes) { std::vector<uint8_t>().swap(bytes); }

  int _width;
  int _height;
  PixelFormat _format;
  bool _repeats = false;
  std::function<void(Bitmap&)> _pendingPaint;
  bool _findsClearTexels = false;
  /// While the pixels lie as they were prepared for the card, with their smaller copies beside them until they are on
  /// it.
  bool _isUpsideDown = false;
  std::vector<uint8_t> _mipmaps;
  std::shared_ptr<const VisibleCells> _visible;
  /// The file that the pixels came from, which takes their place once the card has them.
  std::vector<uint8_t> _file;

  /// The area that the graphics card has not seen yet, empty while top is not above bottom.
  int _staleTop = 0;
  int _staleBottom = 0;
  int _staleLeft = 0;
  int _staleRight = 0;
  /// Of pixels that lie as they were prepared, the rows at the bottom that the card has already been given.
  int _rowsSent = 0;
  unsigned _handle = 0;
  unsigned _framebuffer = 0;
  /// The room that is being made for it aside, until it takes it.
  int _roomOrder = 0;
  bool _hasMipmapRoom = false;
  bool _hasMipmaps = false;
  bool _isOpaque = false;
  /// It is only ever drawn at its own size on whole pixels, so it is read texel for texel, unfiltered.
  bool _isReadAsIs = false;
  /// Tells apart all contents that any texture has had on the card.
  int _uploadNumber = 0;
};

/// A texture that cameras and `Blit` draw into. It starts transparent.
class RenderTexture : public Texture {
 public:
  /// Its room on the card is made aside at once, ready for its first drawing.
  RenderTexture(int width, int height);

  /// Fetches what was last drawn into it.
  const Bitmap& ReadPixels() override;
};

}  // namespace Engine
