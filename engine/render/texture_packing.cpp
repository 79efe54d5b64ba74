/*
 * Packs pictures into one texture by setting them on shelves, tallest first. It tries widths that
 * double up to the limit and keeps the layout of least area; if none fits, all the pictures shrink
 * by a tenth and the search starts again. The rectangles come back in the order of the sources, as
 * fractions from the lower left corner.
 */
#include "engine/render/texture_packing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/errors.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// A source's top left corner in the packed picture, in pixels counted from the top.
struct Placement {
  int X = 0;
  int Y = 0;
};

/// Shelves of the sources, tallest first, no wider than `width`. Returns the height used, or 0 when a source is
/// wider than that.
int Shelve(std::span<const Vector2Int> sizes, std::span<const size_t> order, int width, std::vector<Placement>& at) {
  // With a width of 10, sources of 6x5, 3x4 and 4x2 land at (0, 0), (6, 0) and, as 9 + 4 is too
  // wide, at (0, 5) on a new shelf. The height is 5 + 2 = 7.
  int x = 0, y = 0, shelf = 0;
  for (const size_t index : order) {
    const Vector2Int size = sizes[index];
    if (size.x > width) return 0;
    if (x + size.x > width) {
      y += shelf;
      x = shelf = 0;
    }
    at[index] = {x, y};
    x += size.x;
    shelf = std::max(shelf, size.y);
  }
  return y + shelf;
}

/// Samples a source at a smaller size, averaging the pixels that each covers.
Bitmap Shrunk(const Bitmap& source, Vector2Int size) {
  if (size.x == source.Width() && size.y == source.Height()) return source;
  Bitmap result(size.x, size.y, source.Format());
  const int bytes = source.BytesPerPixel();
  for (int y = 0; y < size.y; ++y) {
    // Neighbouring ranges meet without gap or overlap: 5 rows made into 2 are averaged as 0..2 and
    // 2..5. Each holds at least one row, so the division below is never by zero.
    const int top = y * source.Height() / size.y;
    const int bottom = std::max(top + 1, (y + 1) * source.Height() / size.y);
    for (int x = 0; x < size.x; ++x) {
      const int left = x * source.Width() / size.x;
      const int right = std::max(left + 1, (x + 1) * source.Width() / size.x);
      for (int channel = 0; channel < bytes; ++channel) {
        int sum = 0;
        for (int row = top; row < bottom; ++row) {
          for (int column = left; column < right; ++column) sum += source.Row(row)[column * bytes + channel];
        }
        // The average is rounded down: 1 and 2 give 1.
        result.Row(y)[x * bytes + channel] = static_cast<uint8_t>(sum / ((bottom - top) * (right - left)));
      }
    }
  }
  return result;
}

}  // namespace

PackedTextures PackTextures(std::span<const Ref<Texture>> sources, int maxSize, PixelFormat format) {
  if (sources.empty()) throw ArgumentError("Nothing to pack.");
  std::vector<size_t> order(sources.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::sort(order, [&](size_t a, size_t b) {
    // Heights are negated to put the tallest first. The index settles ties, as the sort is not
    // stable, so equal input gives an equal layout.
    return std::pair(-sources[a]->Height(), a) < std::pair(-sources[b]->Height(), b);
  });

  std::vector<Placement> at(sources.size());
  std::vector<Vector2Int> sizes(sources.size());
  for (float shrink = 1;; shrink *= 0.9f) {
    for (size_t index = 0; index < sources.size(); ++index) {
      // Sizes are taken from the originals each time, so rounding does not build up: a side of 10
      // goes to 9 and then, at 0.81, to 8. No side falls below one pixel.
      sizes[index] = {std::max(1, static_cast<int>(static_cast<float>(sources[index]->Width()) * shrink)),
                      std::max(1, static_cast<int>(static_cast<float>(sources[index]->Height()) * shrink))};
    }
    // The narrowest width that keeps the height within bounds gives the smallest texture, near enough.
    int bestWidth = 0, bestHeight = 0;
    long bestArea = 0;
    for (int candidate = 1;; candidate *= 2) {
      // The last width tried is the limit itself, even if it is no power of two: for 100 they are
      // 1, 2, 4 and so on to 64, then 100.
      const int width = std::min(candidate, maxSize);
      const int height = Shelve(sizes, order, width, at);
      if (height > 0 && height <= maxSize) {
        int used = 0;
        // The shelves may not fill the width, so only the part in use counts and the rest is
        // trimmed off.
        for (size_t index = 0; index < sources.size(); ++index) used = std::max(used, at[index].X + sizes[index].x);
        const long area = static_cast<long>(used) * height;
        // An equal area does not replace the best, so the narrower width is kept.
        if (bestWidth == 0 || area < bestArea) bestWidth = used, bestHeight = height, bestArea = area;
      }
      if (width == maxSize) break;
    }
    if (bestWidth == 0) continue;

    // `at` holds the layout of the last width tried, so the best is laid out again. Trimming does
    // not change it: what fitted ends within the used width, and what was too wide before still
    // is.
    Shelve(sizes, order, bestWidth, at);
    Bitmap packed(bestWidth, bestHeight, format);
    PackedTextures result;
    result.Shrink = shrink;
    for (size_t index = 0; index < sources.size(); ++index) {
      // Gives upright rows, as the placements count from the top.
      const Bitmap& pixels = sources[index]->ReadPixels();
      if (pixels.Format() != format) throw ArgumentError("Packed pictures must share their format.");
      const Bitmap placed = Shrunk(pixels, sizes[index]);
      packed.Write({at[index].X, at[index].Y, sizes[index].x, sizes[index].y}, placed.Row(0), placed.Stride());
      const auto width = static_cast<float>(bestWidth), height = static_cast<float>(bestHeight);
      // Turns the top-down placement over: a 16 pixel high source at Y 0 in a height of 64 starts
      // at 1 - 16/64 = 0.75.
      result.Rects.push_back({static_cast<float>(at[index].X) / width,
                              1 - static_cast<float>(at[index].Y + sizes[index].y) / height,
                              static_cast<float>(sizes[index].x) / width, static_cast<float>(sizes[index].y) / height});
    }
    result.Texture = New<Texture>(std::move(packed));
    return result;
  }
}

}  // namespace Engine
