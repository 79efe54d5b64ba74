/*
 * Cuts sprites out of textures and makes scaled copies of textures on the CPU. Resize reads the
 * source pixels once, blends up to four neighbouring pixels for each output pixel, and wraps the
 * finished bitmap in a new texture.
 */
#include "pumice/extensions/graphic_extensions.h"

#include "engine/core/numbers.h"
#include "engine/render/texture.h"

namespace Pumice {

Ref<Sprite> ToSprite(const Ref<Texture>& texture, std::optional<Rect> area, Vector4 border, Vector2 pivot) {
  return New<Sprite>(texture, area.value_or(Rect::FromMinMax({}, texture->Size())), pivot, border);
}

Ref<Texture> Resize(const Ref<Texture>& texture, float rate) {
  const Bitmap& source = texture->ReadPixels();
  const int channels = source.BytesPerPixel();
  const Vector2 last = texture->Size() - Vector2::One;
  Bitmap resized(TruncateToInt(texture->Size().x * rate), TruncateToInt(texture->Size().y * rate), source.Format());
  // Measured to the last source pixel, not to the size, so reads stay inside the image: a width of
  // 4 at rate 2 gives a step of 3 / 8, and output pixel 7 reads at 2.625, between columns 2 and 3.
  const Vector2 step = last / ToVector2({resized.Width(), resized.Height()});

  for (int y = 0; y < resized.Height(); ++y) {
    const float sourceY = step.y * static_cast<float>(y);
    const int row = static_cast<int>(sourceY);
    // Rows are counted from the bottom, and bitmaps begin at the top.
    const uint8_t* near = source.Row(source.Height() - 1 - row);
    const uint8_t* far = source.Row(std::max(source.Height() - 2 - row, 0));
    uint8_t* output = resized.Row(resized.Height() - 1 - y);
    for (int x = 0; x < resized.Width(); ++x) {
      const float sourceX = step.x * static_cast<float>(x);
      const int column = static_cast<int>(sourceX);
      const int left = column * channels;
      // In a source one pixel wide the pixel is its own right neighbour; without the limit the
      // read would leave the row.
      const int right = std::min(column + 1, source.Width() - 1) * channels;
      for (int channel = 0; channel < channels; ++channel) {
        const auto across = [&](const uint8_t* line) {
          return Lerp(line[left + channel], line[right + channel], sourceX - static_cast<float>(column));
        };
        *output++ =
            static_cast<uint8_t>(std::lround(Lerp(across(near), across(far), sourceY - static_cast<float>(row))));
      }
    }
  }
  return New<Texture>(std::move(resized));
}

}  // namespace Pumice
