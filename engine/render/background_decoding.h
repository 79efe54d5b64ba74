#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class Texture;

/// Like `Texture::Decode`, but unpacks the pixels on another thread while loading goes on; whatever first needs them
/// waits. Meant for files whose checksum has been verified: damage beyond the header is only logged, and shows nothing.
Ref<Texture> DecodeInBackground(std::span<const uint8_t> file);

/// The size that a PNG or JPEG file states, or zero.
Vector2Int StatedPictureSize(std::span<const uint8_t> file);

}  // namespace Engine
