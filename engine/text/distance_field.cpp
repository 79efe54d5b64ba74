#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The offset from a pixel's centre to the nearest point of the edge that is known so far.
struct EdgeOffset {
  float X = 1000;
  float Y = 1000;

  float SquaredLength() const { return X * X + Y * Y; }
};

/// The distance from the centre of a pixel to a straight edge with the unit normal (x, y) that covers that share of
/// it; negative when the centre is covered.
float DistanceToEdge(float x, float y, float coverage) {
  const float major = std::max(std::abs(x), std::abs(y));
  const float minor = std::min(std::abs(x), std::abs(y));
  const float corner = 0.5f * minor / major;
  if (coverage < corner) return 0.5f * (major + minor) - std::sqrt(2 * major * minor * coverage);
  if (coverage > 1 - corner) return std::sqrt(2 * major * minor * (1 - coverage)) - 0.5f * (major + minor);
  return (0.5f - coverage) * major;
}

/// Places the edge inside each pixel that it crosses, at right angles to the slope of the coverage.
std::vector<EdgeOffset> FindEdge(const GlyphBitmap& image) {
  constexpr float Straight = 1.41421356f;
  const int width = image.Width;
  std::vector<EdgeOffset> offsets(image.Coverage.size());
  for (int row = 1; row < image.Height - 1; ++row) {
    for (int index = row * width + 1; index < (row + 1) * width - 1; ++index) {
      const uint8_t* pixel = &image.Coverage[index];
      if (*pixel == 0 || (*pixel == 255 && pixel[-1] && pixel[1] && pixel[-width] && pixel[width])) continue;
      const auto falling = static_cast<float>(pixel[width + 1] - pixel[-width - 1]);
      const auto rising = static_cast<float>(pixel[-width + 1] - pixel[width - 1]);
      float x = falling + rising + Straight * static_cast<float>(pixel[1] - pixel[-1]);
      float y = falling - rising + Straight * static_cast<float>(pixel[width] - pixel[-width]);
      if (x == 0 && y == 0) x = 1;
      const float length = std::sqrt(x * x + y * y);
      x /= length;
      y /= length;
      const float distance = DistanceToEdge(x, y, static_cast<float>(*pixel) / 255);
      offsets[index] = {x * distance, y * distance};
    }
  }
  return offsets;
}

/// Hands each pixel the nearest edge point of its neighbours, sweeping down (`step` 1) or up (-1).
void Sweep(std::vector<EdgeOffset>& offsets, int width, int height, int step) {
  const auto offer = [&](int index, int x, int y) {
    const EdgeOffset& neighbour = offsets[index + y * width + x];
    const EdgeOffset candidate{neighbour.X + static_cast<float>(x), neighbour.Y + static_cast<float>(y)};
    if (candidate.SquaredLength() < offsets[index].SquaredLength()) offsets[index] = candidate;
  };
  for (int row = step > 0 ? 1 : height - 2; row > 0 && row < height - 1; row += step) {
    const int first = row * width + 1;
    const int last = first + width - 3;
    for (int index = first; index <= last; ++index) {
      offer(index, 0, -step);
      offer(index, -1, -step);
      offer(index, 1, -step);
      offer(index, -1, 0);
    }
    for (int index = last; index >= first; --index) offer(index, 1, 0);
  }
}

}  // namespace

GlyphBitmap ToDistanceField(const GlyphBitmap& glyph, int spread) {
  GlyphBitmap field{glyph.Left - spread, glyph.Top + spread, glyph.Width + 2 * spread, glyph.Height + 2 * spread, {}};
  field.Coverage.resize(static_cast<size_t>(field.Width) * field.Height);
  for (int row = 0; row < glyph.Height; ++row) {
    std::copy_n(&glyph.Coverage[row * glyph.Width], glyph.Width,
                &field.Coverage[(row + spread) * field.Width + spread]);
  }

  std::vector<EdgeOffset> offsets = FindEdge(field);
  Sweep(offsets, field.Width, field.Height, 1);
  Sweep(offsets, field.Width, field.Height, -1);

  const float levelsPerPixel = 127.5f / static_cast<float>(spread);
  for (size_t index = 0; index < offsets.size(); ++index) {
    const float levels = std::sqrt(offsets[index].SquaredLength()) * levelsPerPixel;
    uint8_t& pixel = field.Coverage[index];
    pixel = static_cast<uint8_t>(std::clamp(pixel >= 128 ? 128 + levels : 128 - levels, 0.0f, 255.0f));
  }
  return field;
}

}  // namespace Engine
