#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace Engine {

/// How many smaller copies a picture gets for being drawn shrunk, each half the size of the one before.
constexpr int MipmapLevels = 4;

/// The sizes of a picture's smaller copies, largest first, as far as it can be halved.
std::vector<Vector2Int> MipmapSizes(Vector2Int size);
/// A picture's smaller copies, one after another, made from its premultiplied pixels with the bottom row first. Pixels
/// with straight alpha are multiplied on the way.
std::vector<uint8_t> MakeMipmaps(const uint8_t* pixels, Vector2Int size, bool isStraight);
/// Multiplies the colour of four-channel pixels by their alpha. `to` may be `from`.
void Premultiply(const uint8_t* from, uint8_t* to, size_t size);

/// A decoded picture with the slow part of its first upload done in advance, on whichever thread decoded it: its rows
/// lie bottom first, as the graphics card takes them, its opacity is known and its smaller copies are ready. Its
/// colours keep straight alpha, so that reading them back loses nothing.
struct PreparedPicture {
  Bitmap UpsideDown;
  bool IsOpaque = false;
  std::vector<uint8_t> Mipmaps;
  /// What it was decoded from: far smaller than its pixels, which are decoded again from it if they are wanted after
  /// the card has them.
  std::vector<uint8_t> File;

  /// Decodes a PNG or JPEG file; throws FormatError.
  static PreparedPicture Decode(std::vector<uint8_t> file);
};

}  // namespace Engine
