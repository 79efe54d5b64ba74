#pragma once

#include "engine/core/random.h"
#include "shared/services/music_service.h"

namespace Content {

/// What the dev server answers for a sample song, whose cue sheet is locked with its `GetKey()`. It exercises the
/// client's path to the key and protects nothing.
inline Shared::MusicEncryptInfo SongKeyInfo(int musicId) {
  Engine::RandomSource source(static_cast<std::uint64_t>(musicId));
  return {source.NextBits(), source.Range(0, 1 << 16)};
}

}  // namespace Content
