#include "game/app/extensions/texture_capture.h"

#include "engine/core/files.h"
#include "engine/render/texture.h"

namespace Game {

Ref<Texture> ToTexture2D(const Ref<Texture>& renderTexture) { return New<Texture>(renderTexture->ReadPixels()); }

void SaveFile(const Ref<Texture>& texture, const std::string& path) {
  // Each of these pictures is drawn anew when it is kept, so a folder that stands in its place gives way to it.
  ClearWayForFile(path);
  WriteFileAtomically(path, texture->EncodePng());
}

}  // namespace Game
