#pragma once

#include <string>

#include "game/prelude.h"

namespace Game {

// Pictures kept from what has been drawn: a share's card, a deck's thumbnail, a room's banner.

/// A still copy of what has been drawn into a render texture.
Ref<Texture> ToTexture2D(const Ref<Texture>& renderTexture);
/// Writes a PNG file, making its folder if need be, in place of whatever stood at its path.
void SaveFile(const Ref<Texture>& texture, const std::string& path);

}  // namespace Game
