#include "engine/render/background_decoding.h"

#include <algorithm>
#include <future>
#include <memory>

#include "engine/async/main_thread.h"
#include "engine/core/failures.h"
#include "engine/render/graphics_device.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Smaller pictures are unpacked sooner than a thread starts.
constexpr int FewestPixels = 128 * 128;

/// Where a picture that goes to the card on arrival is found, on the main thread only: empty once it has gone.
using ArrivalAddress = std::shared_ptr<Texture*>;

/// Takes over the pixels that another thread has unpacked.
class ArrivingTexture : public Texture {
 public:
  ArrivingTexture(Vector2Int size, std::future<PreparedPicture> picture, ArrivalAddress address)
      : Texture(size.x, size.y), _arriving(std::move(picture)), _address(std::move(address)) {
    if (_address) *_address = this;
    // Keeps a blank of the full size from being made only to be replaced.
    _pixels = Bitmap(1, 1);
    Repaint([this](Bitmap& bitmap) {
      bool hasArrived = false;
      Failures::Contain([&] {
        Adopt(_arriving.get());
        hasArrived = true;
      });
      if (!hasArrived) bitmap = Bitmap(Width(), Height());
    });
  }
  ~ArrivingTexture() override {
    if (_address) *_address = nullptr;
  }

 private:
  std::future<PreparedPicture> _arriving;
  ArrivalAddress _address;
};

}  // namespace

Vector2Int StatedPictureSize(std::span<const uint8_t> file) {
  const auto numberAt = [file](size_t at) { return at + 1 < file.size() ? file[at] << 8 | file[at + 1] : 0; };
  constexpr int PngStart = 0x8950, JpegStart = 0xFFD8, BaselineFrame = 0xFFC0, ProgressiveFrame = 0xFFC2;
  if (file.size() >= 12 && std::equal(Bitmap::PackedSignature.begin(), Bitmap::PackedSignature.end(), file.begin())) {
    // Lowest byte first; a side beyond any that a bitmap may have is stated as just beyond it.
    const auto sideAt = [file](size_t at) {
      const uint32_t side =
          file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
      return static_cast<int>(std::min<uint32_t>(side, Bitmap::MaxSide + 1));
    };
    return {sideAt(4), sideAt(8)};
  }
  if (numberAt(0) == PngStart && numberAt(16) == 0 && numberAt(20) == 0) return {numberAt(18), numberAt(22)};
  if (numberAt(0) != JpegStart) return {};
  for (size_t segment = 2; segment < file.size(); segment += 2 + numberAt(segment + 2)) {
    const int marker = numberAt(segment);
    if (marker == BaselineFrame || marker == ProgressiveFrame) return {numberAt(segment + 7), numberAt(segment + 5)};
  }
  return {};
}

Ref<Texture> DecodeInBackground(std::span<const uint8_t> file, bool isUploadedOnArrival) {
  const Vector2Int size = StatedPictureSize(file);
  if (std::max(size.x, size.y) > Bitmap::MaxSide || size.x * size.y < FewestPixels) return Texture::Decode(file);
  const ArrivalAddress address = isUploadedOnArrival ? std::make_shared<Texture*>(nullptr) : nullptr;
  auto decode = [copy = std::vector(file.begin(), file.end()), address]() mutable {
    PreparedPicture picture = PreparedPicture::Decode(std::move(copy));
    // The main thread takes the pixels from the future, waiting at most for it to be set.
    if (address) {
      MainThread::Post([address] {
        if (*address) GraphicsDevice::Preload(**address);
      });
    }
    return picture;
  };
  return New<ArrivingTexture>(size, std::async(std::launch::async, std::move(decode)), address);
}

}  // namespace Engine
