/*
 * Decodes a picture and works out its opacity, the cells that show and its smaller copies, none of
 * which needs the graphics card. Pixels are four bytes with alpha last. Averages are taken of
 * premultiplied colours, so that the hidden colour of clear texels does not bleed into the smaller
 * copies.
 */
#include "engine/render/prepared_picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Engine {
namespace {

/// The mean of four pixels, worked out for two channels at a time.
uint32_t MeanOf(std::array<const uint8_t*, 4> pixels) {
  constexpr uint32_t EvenBytes = 0x00FF00FF;
  // Each channel gets 16 bits, ample for four times 255. The starting 2 rounds to the nearest: 1,
  // 2, 2 and 2 sum to 9 with it, and a quarter of that is 2. Masking after the shift drops bits
  // that slid in from the channel above.
  uint32_t even = 0x00020002;
  uint32_t odd = even;
  for (const uint8_t* pixel : pixels) {
    uint32_t channels;
    std::memcpy(&channels, pixel, sizeof channels);
    even += channels & EvenBytes;
    odd += channels >> 8 & EvenBytes;
  }
  return (even >> 2 & EvenBytes) | (odd >> 2 & EvenBytes) << 8;
}

/// Multiplies the colour of one pixel, whose alpha is its highest byte, by its alpha.
uint32_t Premultiplied(uint32_t pixel) {
  // Two channels at a time, with x / 255 worked out as (x + 1 + x / 256) / 256, which is exact up to 65534.
  constexpr uint32_t EvenBytes = 0x00FF00FF;
  const uint32_t alpha = pixel >> 24;
  // The 127 added makes the division round to the nearest, and the largest value, 65152, still
  // fits in 16 bits. A channel of 200 at alpha 128 gives 25727, which comes out as 100.
  uint32_t redBlue = (pixel & EvenBytes) * alpha + 0x007F007F;
  uint32_t green = (pixel >> 8 & 0xFF) * alpha + 0x7F;
  redBlue = (redBlue + 0x00010001 + (redBlue >> 8 & EvenBytes)) >> 8 & EvenBytes;
  green = (green + 1 + (green >> 8)) >> 8 & 0xFF;
  return redBlue | green << 8 | alpha << 24;
}

/// Writes a picture at half its size in each direction.
void Halve(const uint8_t* from, Vector2Int size, Vector2Int half, uint8_t* to) {
  const size_t stride = static_cast<size_t>(size.x) * 4;
  // Along a side of one pixel the same pixel is read twice, instead of one outside the picture. An
  // odd last row or column is left out: a width of 5 halves to 2.
  const size_t right = size.x > 1 ? 4 : 0;
  const size_t above = size.y > 1 ? stride : 0;
  for (int row = 0; row < half.y; ++row) {
    const uint8_t* pixel = from + stride * 2 * row;
    for (int column = 0; column < half.x; ++column, pixel += 8, to += 4) {
      const uint32_t mean = MeanOf({pixel, pixel + right, pixel + above, pixel + above + right});
      std::memcpy(to, &mean, sizeof mean);
    }
  }
}

/// Like Halve, for straight alpha, multiplying two rows at a time.
void HalveStraight(const uint8_t* from, Vector2Int size, Vector2Int half, uint8_t* to) {
  const size_t stride = static_cast<size_t>(size.x) * 4;
  // Two rows of scratch space suffice and leave the source untouched. A picture one pixel high has
  // just one, and Halve is told so.
  const int rows = std::min(size.y, 2);
  std::vector<uint8_t> multiplied(stride * rows);
  for (int row = 0; row < half.y; ++row, to += static_cast<size_t>(half.x) * 4) {
    Premultiply(from + stride * 2 * row, multiplied.data(), multiplied.size());
    Halve(multiplied.data(), {size.x, rows}, {half.x, 1}, to);
  }
}

}  // namespace

// A size of 5 by 3 gives 2 by 1, then 1 by 1. One pixel gives no copies, and a large picture stops
// at MipmapLevels.
std::vector<Vector2Int> MipmapSizes(Vector2Int size) {
  std::vector<Vector2Int> sizes;
  while (static_cast<int>(sizes.size()) < MipmapLevels && (size.x > 1 || size.y > 1)) {
    size = {std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
    sizes.push_back(size);
  }
  return sizes;
}

std::vector<uint8_t> MakeMipmaps(const uint8_t* pixels, Vector2Int size, bool isStraight) {
  const std::vector<Vector2Int> sizes = MipmapSizes(size);
  size_t total = 0;
  for (const Vector2Int level : sizes) total += static_cast<size_t>(level.x) * level.y * 4;
  // Allocated once at full size, because each level is made by reading the one before it from this
  // same buffer.
  std::vector<uint8_t> levels(total);

  uint8_t* to = levels.data();
  for (const Vector2Int level : sizes) {
    (isStraight ? HalveStraight : Halve)(pixels, size, level, to);
    pixels = to;
    size = level;
    to += static_cast<size_t>(level.x) * level.y * 4;
    // The first copy comes out premultiplied; multiplying again would darken the later ones.
    isStraight = false;
  }
  return levels;
}

void Premultiply(const uint8_t* from, uint8_t* to, size_t size) {
  static_assert(std::endian::native == std::endian::little, "alpha must be a pixel's highest byte");
  // The size is in bytes, and a remainder of fewer than four is left alone. Each pixel is read
  // whole before it is written, which is what lets both pointers be the same.
  for (size_t at = 0; at + 4 <= size; at += 4) {
    uint32_t pixel;
    std::memcpy(&pixel, from + at, sizeof pixel);
    pixel = Premultiplied(pixel);
    std::memcpy(to + at, &pixel, sizeof pixel);
  }
}

VisibleCells VisibleCells::Of(const Bitmap& upsideDown, bool isTopFirst) {
  // Rounded up, so a partly filled last cell counts: 20 pixels take 3 cells.
  const int columns = (upsideDown.Width() + Side - 1) / Side;
  const int rows = (upsideDown.Height() + Side - 1) / Side;
  std::vector<uint8_t> holds(static_cast<size_t>(columns) * rows);
  for (int y = 0; y < upsideDown.Height(); ++y) {
    const uint8_t* pixel = upsideDown.Row(y);
    const int fromBottom = isTopFirst ? upsideDown.Height() - 1 - y : y;
    uint8_t* cells = &holds[static_cast<size_t>(fromBottom / Side) * columns];
    // Gathers the alphas of a cell with OR, so it ends up non-zero if at least one texel is not
    // clear.
    for (int x = 0; x < upsideDown.Width(); ++x, pixel += 4) cells[x / Side] |= pixel[3];
  }
  VisibleCells visible;
  visible.Rows.resize(rows);
  for (int row = 0; row < rows; ++row) {
    int first = columns;
    int end = 0;
    for (int near = std::max(row - 1, 0); near <= std::min(row + 1, rows - 1); ++near) {
      const uint8_t* cells = &holds[static_cast<size_t>(near) * columns];
      for (int column = 0; column < columns; ++column) {
        if (!cells[column]) continue;
        // Widens the span by one cell each way within the picture: a filled column 5 yields a
        // first of 4 and an end of 7.
        first = std::min(first, std::max(column - 1, 0));
        end = std::max(end, std::min(column + 2, columns));
      }
    }
    visible.Rows[row] = first < end ? std::pair(first, end) : std::pair(0, 0);
  }
  return visible;
}

PreparedPicture PreparedPicture::Decode(std::vector<uint8_t> file) {
  PreparedPicture picture{Bitmap::DecodeUpsideDown(file)};
  // Moved only now, since decoding above still reads the bytes.
  picture.File = std::move(file);
  const Bitmap& pixels = picture.UpsideDown;
  picture.IsOpaque = pixels.IsOpaque();
  // Unless it is large, leaving out its clear texels saves less than finding them costs.
  constexpr int LeastPixels = 256 * 256;
  if (!picture.IsOpaque && pixels.Width() * pixels.Height() >= LeastPixels)
    picture.Visible = std::make_shared<VisibleCells>(VisibleCells::Of(pixels));
  // Opaque pixels can skip the multiplication, as an alpha of 255 leaves a colour unchanged.
  picture.Mipmaps = MakeMipmaps(pixels.Row(0), {pixels.Width(), pixels.Height()}, !picture.IsOpaque);
  return picture;
}

}  // namespace Engine
