#pragma once

#include <optional>

#include "engine/serialization/message_pack.h"

namespace Engine {

/// Wraps plain MessagePack in an array: an extension that lists the blocks' plain lengths, then the LZ4 blocks.
Bytes CompressBlocks(ByteSpan plain);

/// Expands the block-array form or the single-block form; nothing when the data is plain.
std::optional<Bytes> TryExpandBlocks(ByteSpan data);

}  // namespace Engine
