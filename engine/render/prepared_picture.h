#pragma once

#include <cstdint>
#include <memory>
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

/// Where a picture holds texels that are not clear, in square cells, so that a drawing of it that reads no smaller copy
/// can leave out the pixels where it would blend in nothing.
struct VisibleCells {
  static constexpr int Side = 8;
  /// For each row of cells, bottom first, the first column of cells that shows and one past the last, equal when none
  /// does. A cell shows when it or one of its eight neighbours holds a texel that is not clear, which covers every
  /// texel that filtering reads for a pixel in it.
  std::vector<std::pair<int, int>> Rows;

  /// Of pixels with straight alpha, bottom row first, or the top row first where said.
  static VisibleCells Of(const Bitmap& upsideDown, bool isTopFirst = false);
};

/// A decoded picture with the slow part of its first upload done in advance, on whichever thread decoded it: its rows
/// lie bottom first, as the graphics card takes them, its opacity is known and its smaller copies are ready. Its
/// colours keep straight alpha, so that reading them back loses nothing.
struct PreparedPicture {
  Bitmap UpsideDown;
  bool IsOpaque = false;
  std::vector<uint8_t> Mipmaps;
  /// None for an opaque picture, or one too small to gain from it.
  std::shared_ptr<const VisibleCells> Visible;
  /// What it was decoded from: far smaller than its pixels, which are decoded again from it if they are wanted after
  /// the card has them.
  std::vector<uint8_t> File;

  /// Decodes a PNG or JPEG file; throws FormatError.
  static PreparedPicture Decode(std::vector<uint8_t> file);
};

}  // namespace Engine
