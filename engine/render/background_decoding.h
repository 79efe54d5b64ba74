#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class Texture;

/// Like `Texture::Decode`, but unpacks the pixels on another thread while loading goes on; whatever first needs them
/// waits. Meant for files whose checksum has been verified: damage beyond the header is only logged, and shows nothing.
/// A picture that is about to be shown, and has room on the card, is best `isUploadedOnArrival`: the main thread hands
/// it to the card as soon as it is decoded instead of in its first picture, and lets its pixels go.
Ref<Texture> DecodeInBackground(std::span<const uint8_t> file, bool isUploadedOnArrival = false);

/// The size that a PNG or JPEG file states, or zero.
Vector2Int StatedPictureSize(std::span<const uint8_t> file);

}  // namespace Engine
