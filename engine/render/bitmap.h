#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Engine {

enum class PixelFormat {
  Rgba,
  /// Red, green and blue are already multiplied by alpha.
  PremultipliedRgba,
  /// One byte to a pixel: coverage, or a distance field.
  Alpha,
};

/// Pixels in memory. As in picture files, the top row comes first and positions count from the top left corner.
/// Nothing here touches the graphics card, so bitmaps may be decoded and encoded on any thread.
class Bitmap {
 public:
  static constexpr int MaxSide = 8192;

  Bitmap() = default;
  /// All zeros. Throws ArgumentError for a side outside 1..MaxSide.
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

  /// How a file of `EncodePacked` begins: this, then the width and the height as four bytes each, lowest first.
  static constexpr std::array<uint8_t, 4> PackedSignature{'V', 'P', 'X', '1'};

  /// Reads a PNG, JPEG or packed file; throws FormatError for anything else or a damaged file.
  static Bitmap Decode(std::span<const uint8_t> file);
  /// Like Decode, but with the bottom row first, as the graphics card takes it. `Flip` turns it the right way up.
  static Bitmap DecodeUpsideDown(std::span<const uint8_t> file);
  std::vector<uint8_t> EncodePng() const;
  /// Four-channel pixels packed without loss into a file that unpacks many times faster than a PNG, and for flat
  /// drawings with large clear areas, such as a model's atlas, is hardly any larger.
  std::vector<uint8_t> EncodePacked() const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  PixelFormat Format() const { return _format; }
  int BytesPerPixel() const { return _format == PixelFormat::Alpha ? 1 : 4; }
  int Stride() const { return _width * BytesPerPixel(); }
  bool IsEmpty() const { return _bytes.empty(); }
  /// The memory that its pixels take, which may outlast them.
  size_t BytesHeld() const { return _bytes.capacity(); }

  uint8_t* Row(int y) { return _bytes.data() + static_cast<size_t>(y) * Stride(); }
  const uint8_t* Row(int y) const { return _bytes.data() + static_cast<size_t>(y) * Stride(); }

  /// Single pixels always have straight alpha, whatever the format.
  Color32 Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);

  Bitmap Crop(RectInt area) const;
  /// Overwrites an area with rows of this bitmap's format that lie `stride` bytes apart.
  void Write(RectInt area, const uint8_t* pixels, int stride);
  /// Swaps the top row with the bottom one, and so on inwards.
  void Flip();
  /// Whether no pixel lets anything through. Pictures of one channel count as not opaque.
  bool IsOpaque() const;

 private:
  void RequireInside(RectInt area) const;

  int _width = 0;
  int _height = 0;
  PixelFormat _format = PixelFormat::Rgba;
  std::vector<uint8_t> _bytes;
};

constexpr uint8_t MultiplyBytes(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace Engine
