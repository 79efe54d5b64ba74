/*
 * Holds pixels as rows that follow one another without gaps, and checks areas before touching
 * them. SetPixel and Crop both end in Write, which copies row by row once RequireInside has passed
 * the area. Single colours go in and out with straight alpha and are converted here for
 * premultiplied pictures.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/errors.h"

namespace Engine {

Bitmap::Bitmap(int width, int height, PixelFormat format) : _width(width), _height(height), _format(format) {
  if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
    throw ArgumentError("A picture cannot be " + std::to_string(width) + "x" + std::to_string(height) + " pixels.");
  }
  _bytes.resize(static_cast<size_t>(Stride()) * height);
}

void Bitmap::RequireInside(RectInt area) const {
  // The width is compared with what is left beyond x, since x + width could overflow. Empty areas
  // pass.
  if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.width > _width - area.x ||
      area.height > _height - area.y) {
    throw OutOfRangeError("The area lies outside the picture.");
  }
}

Color32 Bitmap::Pixel(int x, int y) const {
  RequireInside({x, y, 1, 1});
  const uint8_t* pixel = Row(y) + x * BytesPerPixel();
  if (_format == PixelFormat::Alpha) return {255, 255, 255, pixel[0]};

  const uint8_t alpha = pixel[3];
  if (_format == PixelFormat::Rgba || alpha == 0 || alpha == 255) return {pixel[0], pixel[1], pixel[2], alpha};
  // Divides by alpha with rounding: 64 under alpha 128 gives (16320 + 64) / 128 = 128, which
  // SetPixel turns back into 64. The cap is for channels larger than their alpha, which Write does
  // not rule out.
  const auto straighten = [alpha](int channel) {
    return static_cast<uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
  };
  return {straighten(pixel[0]), straighten(pixel[1]), straighten(pixel[2]), alpha};
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
  if (_format == PixelFormat::PremultipliedRgba) {
    color = {MultiplyBytes(color.r, color.a), MultiplyBytes(color.g, color.a), MultiplyBytes(color.b, color.a),
             color.a};
  }
  const uint8_t bytes[] = {color.r, color.g, color.b, color.a};
  Write({x, y, 1, 1}, _format == PixelFormat::Alpha ? &color.a : bytes, 0);
}

Bitmap Bitmap::Crop(RectInt area) const {
  RequireInside(area);
  // An empty area passes the check above, but the constructor throws ArgumentError for it.
  Bitmap cropped(area.width, area.height, _format);
  cropped.Write({0, 0, area.width, area.height}, Row(area.y) + area.x * BytesPerPixel(), Stride());
  return cropped;
}

void Bitmap::Write(RectInt area, const uint8_t* pixels, int stride) {
  RequireInside(area);
  for (int y = 0; y < area.height; ++y, pixels += stride) {
    std::memcpy(Row(area.y + y) + area.x * BytesPerPixel(), pixels, static_cast<size_t>(area.width) * BytesPerPixel());
  }
}

void Bitmap::Flip() {
  for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(Row(top), Row(top + 1), Row(bottom));
  }
}

bool Bitmap::IsOpaque() const {
  if (_format == PixelFormat::Alpha) return false;
  for (size_t alpha = 3; alpha < _bytes.size(); alpha += 4) {
    if (_bytes[alpha] != 255) return false;
  }
  // A default-constructed bitmap has no pixels and counts as not opaque.
  return !_bytes.empty();
}

}  // namespace Engine
